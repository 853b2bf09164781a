// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "dialogs/cheat_console.h"
#include "dialogs/final_result.h"
#include "dialogs/high_score_store.h"
#include "dialogs/high_score_view.h"
#include "game/form1.h"
#include "paint/pixel_canvas.h"
#include "platform/random_source.h"
#include "web/web_cheat_console.h"
#include "web/web_final_result.h"
#include "web/web_high_score_view.h"
#include "web/web_host.h"
#include "web/web_menu.h"
#include "web/web_text.h"
#include "web/web_timer_service.h"

namespace korvalo {

// The game in the page: the main window on the browser's timers, painted into plain pixels that
// the page copies to its canvas after every batch of events, its menus in the page's menu bar and
// the windows around it as boxes of the page.
class WebGame {
 public:
  // `args` as after the program's name: {"T", "lev3.kvl"} starts a level in test mode.
  WebGame(std::vector<std::string> args, std::string dataDir);

  void Start();
  void KeyDown(std::uint16_t key);
  // Copies the window to the page's canvas when something changed since the last time.
  void Present();

  const WebMenu& Menu() const { return menu_; }
  WebCheatConsole& Console() { return console_; }
  WebHighScoreView& View() { return view_; }

 private:
  WebHost host_;
  WebTextPainter text_;
  PixelCanvas canvas_{&text_};
  WebTimerService timers_;
  RandomSource random_;
  MemoryHighScoreStore store_;
  TForm1 form_;
  // The windows around the main one, created after it in the order Form2 (cheat console), Form3
  // (final result), Form4 (high-score view), so their timers come after the main window's.
  TForm2 form2_;
  TForm3 form3_;
  TForm4 form4_;
  WebMenu menu_;
  WebCheatConsole console_;
  WebFinalResult final_;
  WebHighScoreView view_;
  PixelImage window_;
  std::vector<std::uint32_t> rgba_;
  unsigned long shown_ = ~0ul;
};

}  // namespace korvalo
