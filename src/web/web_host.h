// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <string>

#include "platform/host.h"
#include "web/web_sound.h"

namespace korvalo {

// The game's boxes in the browser. For now the page's own modal boxes (alert, confirm, prompt):
// they keep the core's calls synchronous without any help, though the timers wait while one is
// open.
class WebHost : public Host {
 public:
  void ShowMessage(const std::string& text) override;
  void ShowError(const std::string& text) override;
  bool AskYesNo(const std::string& text, const std::string& caption) override;
  std::string InputBox(const std::string& caption, const std::string& prompt,
                       const std::string& preset) override;
  void PlaySoundSync(const std::string& file) override;
  void ShowCheatConsole() override {}
  void ShowHighScoreView() override {}
  void ShowFinalResult() override {}
  void CloseMainWindow() override;
  WindowSize OuterWindowSize() override;
  std::uint32_t TimeOfDayMs() override;

  WebSound& Sound() { return sound_; }

 private:
  WebSound sound_;
};

}  // namespace korvalo
