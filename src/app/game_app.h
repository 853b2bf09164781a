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
#include "dialogs/game_windows.h"
#include "paint/pixel_canvas.h"
#include "platform/random_source.h"
#include "render/qt_text_painter.h"

namespace korvalo {

// The whole program as one object: the timers, host, canvas and store that the main window is
// built on, in the order they are needed. A QApplication must exist first.
class GameApp : private WindowFaces {
 public:
  // The window's size from the menu "Ansicht" is kept in `viewStore`, not at all without one.
  GameApp(std::vector<std::string> args, std::unique_ptr<SettingsStore> store,
          std::unique_ptr<SettingsStore> viewStore = nullptr);

  TForm1& Form() { return windows_.form1; }
  MainWindow& Window() { return window_; }
  PixelCanvas& Canvas() { return canvas_; }
  QtHost& GetHost() { return host_; }
  QtTimerService& Timers() { return timers_; }
  TForm2& Form2() { return windows_.form2; }
  TForm3& Form3() { return windows_.form3; }
  TForm4& Form4() { return windows_.form4; }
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
  QtTextPainter text_;
  PixelCanvas canvas_{&text_};
  RandomSource random_;
  std::unique_ptr<SettingsStore> store_;
  GameWindows windows_;
  MainWindow window_;
  // The windows read the forms' state when they are built, and go before the forms.
  std::unique_ptr<CheatConsoleWindow> form2Window_;
  std::unique_ptr<FinalResultWindow> form3Window_;
  std::unique_ptr<HighScoreWindow> form4Window_;

  void ShowCheatConsole() override { Form2Window().exec(); }
  void ShowFinalResult() override { Form3Window().show(); }
  void ShowHighScoreView() override { Form4Window().ShowView(); }
};

}  // namespace korvalo
