// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "dialogs/high_score_store.h"
#include "game/form1.h"
#include "paint/pixel_canvas.h"
#include "platform/random_source.h"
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

  void Start();
  void KeyDown(std::uint16_t key);
  // Copies the window to the page's canvas when something changed since the last time.
  void Present();

 private:
  WebHost host_;
  WebTextPainter text_;
  PixelCanvas canvas_{&text_};
  WebTimerService timers_;
  RandomSource random_;
  MemoryHighScoreStore store_;
  TForm1 form_;
  PixelImage window_;
  std::vector<std::uint32_t> rgba_;
  unsigned long shown_ = ~0ul;
};

// The window as the page's canvas takes it: bytes red, green, blue, alpha.
void ToRgba(const PixelImage& image, std::vector<std::uint32_t>& rgba);

}  // namespace korvalo
