// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <functional>

#include "led/led.h"
#include "led/led_row.h"
#include "platform/controls.h"
#include "platform/timer.h"

namespace korvalo {

class TForm1;

// The box after the tenth level: "Gewonnen" and the final points, the score plus 150 for every
// life left plus 500 for finishing. Two seconds later it hands the points to the high-score offer.
class TForm3 {
 public:
  static constexpr int kClientWidth = 357;
  static constexpr int kClientHeight = 198;

  TForm3(TForm1& form1, TimerService& timers);

  std::int32_t FinalTotal = 0;
  std::int32_t FinalShown = 0;
  bool Visible = false;

  TLabel Label3;  // "Gewonnen"
  TLabel Label2;  // "Punkte:"
  TLED l1, l2, l3, l4, l5;
  const LedRow Row;
  TTimer Timer1;

  void FormShow();
  void Timer1Timer();

  // Paints in this order.
  const std::vector<const TControl*>& Controls() const { return controls_; }

  // The window disappears from the screen (set by whoever shows it).
  std::function<void()> OnHide;

 private:
  TForm1& form1_;
  std::vector<const TControl*> controls_;
};

}  // namespace korvalo
