// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "dialogs/game_windows.h"
#include "paint/pixel_canvas.h"
#include "platform/random_source.h"
#include "web/web_cheat_console.h"
#include "web/web_final_result.h"
#include "web/web_high_score_view.h"
#include "web/web_host.h"
#include "web/web_menu.h"
#include "web/web_picture.h"
#include "web/web_settings_store.h"
#include "web/web_text.h"
#include "web/web_timer_service.h"

namespace korvalo {

// The game in the page: the main window on the browser's timers, painted into plain pixels that
// the page copies to its canvas after every batch of events, its menus in the page's menu bar, the
// windows around it as boxes of the page and its high-score table in the browser's storage.
class WebGame : private WindowFaces {
 public:
  // `args` as after the program's name: {"T", "lev3.kvl"} starts a level in test mode.
  WebGame(std::vector<std::string> args, std::string dataDir);
  ~WebGame() override;
  WebGame(const WebGame&) = delete;
  WebGame& operator=(const WebGame&) = delete;

  void Start();
  void KeyDown(std::uint16_t key);
  // Runs one of the page's commands for the game (a menu item, a window's button, a table to
  // load) as a handler of the game, which may wait inside for a box. While the game sleeps in the
  // intro's bell or waits for the table's lock, the command waits too, with the keys, as the
  // desktop's window takes no input then and works through it afterwards in order.
  void Command(std::function<void()> command);
  // Runs a step of the page's on the game's own host and high-score store.
  void WithHostAndStore(const std::function<void(WebHost&, WebSettingsStore&)>& step) {
    step(host_, store_);
  }
  // Copies the window to the page's canvas when something changed since the last time.
  void Present();
  // Whether a game is under way: its intro counts down, or its level runs or stands paused.
  bool Playing() const;
  // The page is out of sight: a level that runs is paused as the key P pauses it, and waits for
  // P when the page comes back.
  void PauseWhileAway();

  // Whether one of the game's handlers is under way, asleep in a sound or a box, or input waits
  // for it: the game must not be ended then.
  bool Busy() const { return running_ > 0 || !heldInput_.empty(); }

  const WebMenu& Menu() const { return menu_; }
  WebCheatConsole& Console() { return console_; }
  WebHighScoreView& View() { return view_; }

 private:
  WebHost host_;
  WebTextPainter text_;
  PixelCanvas canvas_{&text_};
  WebTimerService timers_;
  RandomSource random_;
  WebSettingsStore store_;
  GameWindows windows_;
  WebMenu menu_;
  WebCheatConsole console_;
  WebFinalResult final_;
  WebHighScoreView view_;
  PixelImage window_;
  ChangedPicture screen_{"screen"};
  unsigned long shown_ = ~0ul;
  int running_ = 0;
  std::deque<std::function<void()>> heldInput_;  // keys and commands that came while it slept
  long passing_ = 0;                             // the timeout that passes them on

  void Run(const std::function<void()>& handler);
  void Handle(const std::function<void()>& input);
  void HoldWhile(bool waiting);
  void PassHeldInputSoon();
  static void PassHeldInput(void* self);

  void ShowCheatConsole() override { console_.Show(); }
  void ShowFinalResult() override { final_.Show(); }
  void ShowHighScoreView() override { view_.Show(); }
};

}  // namespace korvalo
