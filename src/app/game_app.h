// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/cheat_console_window.h"
#include "app/final_result_window.h"
#include "app/high_score_window.h"
#include "app/main_window.h"
#include "app/qt_host.h"
#include "app/qt_settings_store.h"
#include "app/qt_timer_service.h"
#include "dialogs/cheat_console.h"
#include "dialogs/final_result.h"
#include "dialogs/high_score_view.h"
#include "game/form1.h"
#include "platform/random_source.h"
#include "render/surface.h"

namespace korvalo {

// The whole program as one object: the timers, host, surface and store that the main window is
// built on, in the order they are needed. A QApplication must exist first.
class GameApp {
 public:
  // The window's size from the menu "Ansicht" is kept in `viewStore`, not at all without one.
  GameApp(std::vector<std::string> args, std::unique_ptr<SettingsStore> store,
          std::unique_ptr<SettingsStore> viewStore = nullptr);

  TForm1& Form() { return form_; }
  MainWindow& Window() { return window_; }
  Surface& GetSurface() { return surface_; }
  QtHost& GetHost() { return host_; }
  QtTimerService& Timers() { return timers_; }
  TForm2& Form2() { return form2_; }
  TForm3& Form3() { return form3_; }
  TForm4& Form4() { return form4_; }
  // The windows around the main one are built when first needed: most games never open them,
  // and building them costs the start a good part of its time.
  CheatConsoleWindow& Form2Window();
  FinalResultWindow& Form3Window();
  HighScoreWindow& Form4Window();

  // Where the levels and the sound are found beside the program, installed or built.
  static std::string DataDirectory();

 private:
  QtHost host_;
  QtTimerService timers_;
  Surface surface_;
  RandomSource random_;
  std::unique_ptr<SettingsStore> store_;
  TForm1 form_;
  MainWindow window_;
  // The forms around the main one, created after it in the order Form2 (cheat console), Form3
  // (final result dialog), Form4 (high-score view), so their timers come after the main window's.
  // Their windows read the forms' state when they are built, and go before the forms.
  TForm2 form2_;
  TForm3 form3_;
  TForm4 form4_;
  std::unique_ptr<CheatConsoleWindow> form2Window_;
  std::unique_ptr<FinalResultWindow> form3Window_;
  std::unique_ptr<HighScoreWindow> form4Window_;
};

}  // namespace korvalo
