// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window's keys: the player's step, pause, the cheat console and a forced repaint.
#include <array>

#include "game/figures.h"
#include "game/form1.h"

namespace korvalo {

namespace {

struct StepKey {
  std::uint16_t key;
  std::int32_t dx;
  std::int32_t dy;
};

constexpr std::int32_t S = kPlayerStep;

// The diagonals follow the numeric keypad: Home up-left, Page Up up-right, End down-left,
// Page Down down-right.
constexpr std::array<StepKey, 8> kStepKeys{{
    {VK_PRIOR, +S, -S},
    {VK_NEXT, +S, +S},
    {VK_END, -S, +S},
    {VK_HOME, -S, -S},
    {VK_LEFT, -S, 0},
    {VK_UP, 0, -S},
    {VK_RIGHT, +S, 0},
    {VK_DOWN, 0, +S},
}};

}  // namespace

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
      PlayerDX = k.dx;
      PlayerDY = k.dy;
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
