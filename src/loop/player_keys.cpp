// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window's keys: the player's step, pause, the cheat console and a forced repaint.
#include "game/figures.h"
#include "game/form1.h"

namespace korvalo {

void TForm1::ToggleGameTimers() {
  Timer1.Toggle();
  Timer2.Toggle();
  Timer3.Toggle();
}

void TForm1::FormKeyDown(std::uint16_t key) {
  // Every key stops the player first; only a direction key sets a new step.
  PlayerDX = 0;
  PlayerDY = 0;
  for (const StepKey& k : kStepKeys) {
    if (k.key == key) {
      PlayerDX = k.dx * kPlayerStep;
      PlayerDY = k.dy * kPlayerStep;
      return;
    }
  }
  switch (key) {
    case VK_C:
      ToggleGameTimers();
      host().ShowCheatConsole();
      break;
    case VK_P:
      ToggleGameTimers();
      pause.SetVisible(!pause.Visible());
      break;
    case VK_F5:
      canvas().RefreshWindow();
      break;
    default:
      break;
  }
}

}  // namespace korvalo
