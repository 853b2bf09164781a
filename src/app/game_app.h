#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/main_window.h"
#include "app/qt_host.h"
#include "app/qt_timer_service.h"
#include "app/settings_high_score_store.h"
#include "game/form1.h"
#include "platform/random_source.h"
#include "render/surface.h"

namespace korvalo {

// The whole program as one object: the timers, host, surface and store that the main window is
// built on, in the order they are needed. A QApplication must exist first.
class GameApp {
 public:
  GameApp(std::vector<std::string> args, std::unique_ptr<HighScoreStore> store);

  TForm1& Form() { return form_; }
  MainWindow& Window() { return window_; }
  Surface& GetSurface() { return surface_; }
  QtHost& GetHost() { return host_; }

  // Where the levels and the sound are found beside the program, installed or built.
  static std::string DataDirectory();

 private:
  QtHost host_;
  QtTimerService timers_;
  Surface surface_;
  RandomSource random_;
  std::unique_ptr<HighScoreStore> store_;
  TForm1 form_;
  MainWindow window_;
};

}  // namespace korvalo
