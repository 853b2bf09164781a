// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The score row follows Score one point per tick; the window repaints itself now and then.
#include "game/form1.h"

namespace korvalo {

void TForm1::Timer3Timer() {
  if (Score > DisplayScore) {
    DisplayScore = Add(DisplayScore, 1);
  } else if (Score < DisplayScore) {
    DisplayScore = Sub(DisplayScore, 1);
  }
  ShowDigits(ScoreRow, DisplayScore);
}

void TForm1::Timer5Timer() {
  canvas().RefreshWindow();
}

}  // namespace korvalo
