// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QMainWindow>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "app/view_settings.h"

class QAction;
class QMenu;

namespace korvalo {

class GameView;
class Host;
class PixelCanvas;
class TForm1;
class TMenuItem;

// The game's window: fixed client area of 565 x 434 below the menu bar (or a whole multiple of
// it), close box only. Every key goes to the game's key handler first; menu commands and keys pass
// the dispatch boundary. After the game's own menus comes "Ansicht", the window's size and full
// screen, which the window keeps in `viewStore` between runs (none: not kept).
class MainWindow : public QMainWindow {
 public:
  MainWindow(TForm1& form, PixelCanvas& canvas, Host& host,
             std::unique_ptr<SettingsStore> viewStore = nullptr);

  GameView* View() const { return view_; }
  // The Qt action that stands for a menu item of the game.
  QAction* ActionOf(const TMenuItem& item) const;
  // The items of "Ansicht": "Größe 1×" .. "Größe 4×" and "Vollbild".
  QAction* SizeAction(int scale) const { return sizeActions_.at(static_cast<size_t>(scale - 1)); }
  QAction* FullScreenAction() const { return fullScreenAction_; }

  // Shows the window for the first time: at `requestedScale` (from the command line or the
  // environment) when given, windowed; else as the last run left it; else at the size that suits
  // the screen.
  void ShowAtStart(std::optional<int> requestedScale);
  // The menu's commands: a size (which also leaves full screen) and full screen on or off. Each
  // is kept for the next start.
  void ChooseScale(int scale);
  void SetFullScreen(bool on);
  // Whether the window at this scale fits the free area of its screen, frame and menu included.
  bool Fits(int scale) const;

  // A key from a pad: the game has it as a pressed key, while the keyboard's keys would reach the
  // game, that is while this window is the active one and no box or menu is open.
  void PadKey(std::uint16_t key);

 protected:
  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool focusNextPrevChild(bool next) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // A key through the game's key handler, written down by the recorder when one runs.
  void GameKey(std::uint16_t key);
  void BuildMenu(QMenu* menu, const TMenuItem& item);
  void BuildViewMenu(QMenu* menu);
  // The menu shows the game's checks and visibility as they are now.
  void SyncMenu();
  // "Ansicht" shows the size and full screen as they are now, and which sizes do not fit.
  void SyncViewMenu();
  void SaveView();
  // Full screen on or off, without keeping it.
  void ApplyFullScreen(bool on);
  // Back in a window: the view and the window fixed at the chosen size, where they were.
  void FixWindowedSize();
  // The window lies within the screen's free area as far as it can, and as near as it can to
  // where the player last put it.
  void KeepOnScreen();
  // `scale`, or the largest size below it that the screen holds; 1 when none does.
  int LargestFitting(int scale) const;

  TForm1& form_;
  Host& host_;
  GameView* view_;
  bool shown_ = false;
  std::vector<std::pair<const TMenuItem*, QAction*>> actions_;
  ViewSettings viewSettings_;
  std::array<QAction*, kMenuScales> sizeActions_{};
  QAction* fullScreenAction_ = nullptr;
  // Full screen as the player chose it last; the window follows, on Wayland once the compositor
  // has let it go (`leavingFullScreen_` meanwhile).
  bool fullScreen_ = false;
  bool leavingFullScreen_ = false;
  // Where the window stood before full screen, to go back there.
  QPoint windowedPlace_;
  // The size the player chose, kept for the next start even while this screen shows a smaller one.
  int chosenScale_ = 1;
  // Where the player put the window, and where it was last put to keep it on the screen.
  QPoint playersPlace_;
  std::optional<QPoint> placedAt_;
};

}  // namespace korvalo
