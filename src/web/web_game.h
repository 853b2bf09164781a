// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/form1.h"
#include "paint/pixel_canvas.h"
#include "platform/random_source.h"
#include "web/web_high_score_store.h"
#include "web/web_host.h"
#include "web/web_text.h"
#include "web/web_timer_service.h"

namespace korvalo {

// The game in the page: the main window on the browser's timers, painted into plain pixels that
// the page copies to its canvas after every batch of events.
class WebGame {
 public:
  // `args` as after the program's name: {"T", "lev3.kvl"} starts a level in test mode.
  WebGame(std::vector<std::string> args, std::string dataDir);
  ~WebGame();
  WebGame(const WebGame&) = delete;
  WebGame& operator=(const WebGame&) = delete;

  void Start();
  void KeyDown(std::uint16_t key);
  // Clicks the menu item of that name ("NeuesSpiel1", "bn1", ...); false when there is none.
  bool ClickMenu(const std::string& name);
  // Takes the text of a Korvalo.ini as the high-score table, or tells the player why not.
  bool LoadHighScores(const std::string& fileName, const std::string& text);
  // Copies the window to the page's canvas when something changed since the last time.
  void Present();

  // Whether one of the game's handlers is under way, asleep in a sound or a box: the game must
  // not be ended then.
  bool Busy() const { return running_ > 0; }

 private:
  WebHost host_;
  WebTextPainter text_;
  PixelCanvas canvas_{&text_};
  WebTimerService timers_;
  RandomSource random_;
  WebHighScoreStore store_;
  TForm1 form_;
  PixelImage window_;
  std::vector<std::uint32_t> rgba_;
  std::vector<std::uint32_t> onPage_;  // what the page's canvas shows
  unsigned long shown_ = ~0ul;
  int running_ = 0;
  std::vector<std::uint16_t> heldKeys_;  // pressed while the game waited
  long pendingKeys_ = 0;                 // the timeout that passes them on

  void Run(const std::function<void()>& handler);
  void HoldWhile(bool waiting);
  static void PassHeldKeys(void* self);
};

// The window as the page's canvas takes it: bytes red, green, blue, alpha.
void ToRgba(const PixelImage& image, std::vector<std::uint32_t>& rgba);

}  // namespace korvalo
