// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <string>

namespace korvalo {

struct WindowSize {
  int width = 0;
  int height = 0;
};

// Everything of the game that reaches the player or the machine: boxes, prompts, sound, the
// windows around the main one, the time of day. Every box is modal and runs its own event loop,
// in which the enabled timers keep firing.
class Host {
 public:
  virtual ~Host() = default;

  // A message with one OK button, captioned with the program's file name.
  virtual void ShowMessage(const std::string& text) = 0;
  // The platform's error box, as for a conversion error.
  virtual void ShowError(const std::string& text) = 0;
  // A Yes/No question, Yes the default button. True for Yes.
  virtual bool AskYesNo(const std::string& text, const std::string& caption) = 0;
  // A one-line prompt opened with `preset` selected; Cancel or closing gives `preset` back.
  virtual std::string InputBox(const std::string& caption, const std::string& prompt,
                               const std::string& preset) = 0;
  // Plays a wave file to its end before returning; the default sound when it cannot be played.
  virtual void PlaySoundSync(const std::string& file) = 0;

  // The cheat console, modal: returns when it is closed.
  virtual void ShowCheatConsole() = 0;
  // The high-score view, not modal.
  virtual void ShowHighScoreView() = 0;
  // The final result dialog, not modal.
  virtual void ShowFinalResult() = 0;

  // Closes the main window, which ends the program.
  virtual void CloseMainWindow() = 0;
  // The main window's outer size: frame, caption and menu bar included.
  virtual WindowSize OuterWindowSize() = 0;
  // Milliseconds since midnight, for re-seeding the random source.
  virtual std::uint32_t TimeOfDayMs() = 0;
};

}  // namespace korvalo
