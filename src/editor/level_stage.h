// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <optional>
#include <string>
#include <vector>

#include "levels/findings.h"
#include "dialogs/headless_form.h"
#include "levels/level_document.h"
#include "levels/player_reach.h"
#include "paint/pixel_canvas.h"
#include "render/qt_text_painter.h"

namespace korvalo::editor {

// Something the live check found, tied to the line and the item it is about.
struct Problem {
  bool fault = true;  // false: only a note
  int line = -1;      // counted from 0; -1 for the level as a whole
  std::optional<levels::ItemRef> item;
  std::string text;  // in German, as the editor speaks
  levels::FindingKind kind = levels::FindingKind::DesignRule;
};

// The level as the game lays it out, on a window nobody sees: its picture and what the design
// rules and the reach walk say about it. A file the loader would stop on is laid out as far as it
// can be, each line it stops on read as 0 and named among the problems.
class LevelStage {
 public:
  LevelStage();

  void Show(const std::vector<std::string>& lines);

  const QImage& Picture() const { return picture_; }
  const std::vector<Problem>& Problems() const { return problems_; }
  // Whether the loader reads every line it needs.
  bool Loads() const { return loads_; }
  const TForm1& Form() const { return headless_.form; }
  // Every place the player can stand on, once the level loads.
  const std::vector<levels::PlayerPlace>& Reachable() const { return reachable_; }

 private:
  void Check(const std::vector<std::string>& lines);

  QtTextPainter text_;
  PixelCanvas canvas_{&text_};
  HeadlessForm headless_{canvas_};
  QImage picture_;
  std::vector<Problem> problems_;
  bool loads_ = false;
  std::vector<levels::PlayerPlace> reachable_;
};

}  // namespace korvalo::editor
