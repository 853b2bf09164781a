// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "dialogs/windowed_host.h"
#include "web/web_sound.h"

namespace korvalo {

// The game's boxes in the browser: the page's own dialogs, each one waited for with the game's
// stack held (web_modal.h), so that every box is as synchronous to the game as on the desktop and
// the timers go on behind it. The windows around the main one are the game's own (WebGame).
class WebHost : public WindowedHost {
 public:
  void ShowMessage(const std::string& text) override;
  void ShowError(const std::string& text) override;
  bool AskYesNo(const std::string& text, const std::string& caption) override;
  std::string InputBox(const std::string& caption, const std::string& prompt,
                       const std::string& preset) override;
  void PlaySoundSync(const std::string& file) override;
  void CloseMainWindow() override;
  WindowSize OuterWindowSize() override;
  std::uint32_t TimeOfDayMs() override;

  // The end of the game, once it exists.
  std::function<void()> OnClose;

  // The caption of the message and error boxes: the program's file name, as on the desktop.
  static constexpr const char* kProgramName = "korvalo2";

  WebSound& Sound() { return sound_; }

 private:
  WebSound sound_;
};

}  // namespace korvalo
