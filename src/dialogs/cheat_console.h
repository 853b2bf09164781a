// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/controls.h"
#include "platform/rect.h"
#include "platform/timer.h"

namespace korvalo {

class TForm1;

// The access code as the game ships it, where the player's settings name none.
inline constexpr const char* kShippedAccessCode = "bimsa";

// The hidden console behind the key C. Until the access code has been confirmed once it only
// blinks its warning; afterwards four typed commands change the running game.
class TForm2 {
 public:
  // The stored layout, in client pixels: 327 x 186 outside with the classic sizeable frame
  // (4 pixels) and caption (19 pixels). The window keeps the controls at these places.
  static constexpr int kClientWidth = 319;
  static constexpr int kClientHeight = 159;
  static constexpr Rect kEdit1Bounds{91, 48, 121, 21};
  static constexpr Rect kButton2Bounds{117, 80, 75, 25};   // "bestätigen"
  static constexpr Rect kButton1Bounds{120, 128, 75, 25};  // "raus"

  TForm2(TForm1& form1, TimerService& timers, std::string accessCode);

  bool CheatAccess = false;
  std::int32_t CommandOkBlinks = 0;

  TLabel Label1;      // "Cheats sind blockiert"
  TLabel Label2;      // "Zugang: OK"
  TLabel Label3;      // "Befehl: OK"
  std::string Edit1;  // the text typed so far
  TTimer Timer1;

  void FormCreate();
  void FormShow();
  void FormHide();
  void Timer1Timer();
  void Button2Click();  // "bestätigen"
  void Button1Click();  // "raus"

  // The window ends its modal run with Abort and hides (set by whoever shows it).
  std::function<void()> OnCloseAborted;
  // The edit is cleared and takes the keyboard focus again.
  std::function<void()> OnEditReset;
  // Anything visible changed (labels).
  std::function<void()> OnChanged;

 private:
  void RunCommand(const std::string& text);
  void Changed() const {
    if (OnChanged) OnChanged();
  }

  TForm1& form1_;
  std::string accessCode_;
};

}  // namespace korvalo
