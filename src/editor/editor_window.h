// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMainWindow>
#include <QString>
#include <array>
#include <memory>

#include "editor/level_stage.h"
#include "levels/level_document.h"

class QAction;
class QLabel;
class QListWidget;
class QTemporaryDir;

namespace korvalo::editor {

class LevelView;
class SolveFlow;

// The level editor's main window: the level in the middle, the palette above it, the problems the
// live check finds beside it, and the menus Datei, Bearbeiten, Level and Ansicht.
class EditorWindow : public QMainWindow {
 public:
  explicit EditorWindow(QWidget* parent = nullptr);
  ~EditorWindow() override;

  // Opens a level file; false (after telling why) when it cannot be read.
  bool Open(const QString& path);
  // Opens the level of a link or of its code alone, as a new level to be saved where the author
  // says; false (after telling why) when the link is damaged, cut or foreign.
  bool OpenLink(const QString& link);
  // The link of the level as it stands, unsaved edits included, on the page LinkPage() names.
  QString Link() const;
  // A new level from the template, to be saved at `path` (empty: asked for on saving).
  void NewLevel(const QString& path = {});
  bool Save();
  bool SaveAs();

  const levels::LevelDocument& Document() const { return doc_; }
  LevelView* View() const { return view_; }
  QListWidget* ProblemList() const { return problems_; }
  const LevelStage& Stage() const { return stage_; }
  QString Path() const { return path_; }

  // Carries out an edit as one step of the undo history and checks the level again.
  void Apply(const levels::Edit& edit);
  void Undo();
  void Redo();
  void DeleteSelected();

  // The level as it stands, unsaved edits included, in a file of its own for the game, the
  // solver and the replay; empty when it cannot be written.
  QString WorkCopy();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void BuildMenus();
  void BuildPalette();
  // Puts a level in the window in place of the one shown.
  void ShowLevel(levels::LevelDocument doc, const QString& path);
  // Shows the document as it stands: picture, problems, title and what the actions offer.
  void Refresh();
  void ShowPreview(const levels::Edit& edit);
  void ShowProblems();
  // The places the player can reach, shaded in the view while Ansicht asks for them.
  void ShowReach();
  void UpdateActions();
  void UpdateStatus();
  // Asks whether to save unsaved changes; false when the user cancels.
  bool MaybeSave();
  bool WriteTo(const QString& path);
  void CheckNow();
  void TestPlay();
  void SelectProblem(int row);
  QString LevelName() const;

  levels::LevelDocument doc_;
  QString path_;
  LevelStage stage_;
  LevelView* view_ = nullptr;
  QListWidget* problems_ = nullptr;
  QLabel* wallsLeft_ = nullptr;
  std::array<QAction*, 6> sectionActions_{};
  QAction* undo_ = nullptr;
  QAction* redo_ = nullptr;
  QAction* delete_ = nullptr;
  QAction* takeWall_ = nullptr;
  QAction* showReach_ = nullptr;
  std::unique_ptr<QTemporaryDir> workDir_;
  std::unique_ptr<SolveFlow> solve_;
};

}  // namespace korvalo::editor
