// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <vector>

#include "dialogs/cheat_console.h"
#include "dialogs/final_result.h"
#include "dialogs/settings_store.h"
#include "dialogs/high_score_view.h"
#include "dialogs/windowed_host.h"
#include "game/form1.h"

namespace korvalo {

// What the game's windows are built on. The timers, the host, the canvas, the random source and
// the store are the caller's and outlive the windows.
struct GameWindowsServices {
  TimerService& timers;
  WindowedHost& host;
  Canvas& canvas;
  RandomSource& random;
  SettingsStore& scores;
  std::vector<std::string> args;
  // Where the level files and the sound are found when the working directory lacks them.
  std::string dataDir;
  // The cheat console's access code.
  std::string accessCode;
  // Who shows the windows around the main one.
  WindowFaces& faces;
};

// The game's four windows, created in the order the timers fire when due at the same instant: the
// main window TForm1 first, then the cheat console TForm2, the final result TForm3 and the
// high-score view TForm4. The host shows the three around the main one through the faces.
class GameWindows {
 public:
  explicit GameWindows(GameWindowsServices services);
  ~GameWindows();
  GameWindows(const GameWindows&) = delete;
  GameWindows& operator=(const GameWindows&) = delete;

  TForm1 form1;
  TForm2 form2;
  TForm3 form3;
  TForm4 form4;

  // The windows' creation handlers, in the order the game runs them: the main window's, then the
  // console's. Whoever paints the main window is attached before.
  void FormCreate();

 private:
  WindowedHost& host_;
};

}  // namespace korvalo
