// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <cstdint>

#include "game/form1.h"

namespace korvalo::levels {

// What changes in the window's state while a level is played: counters, the movers' places and
// steps, the beam energy, which dots are eaten, whether the extra life is taken, the traps'
// colours. The level's layout stays as it was laid out; the timers are kept apart (ReplayState).
struct GameSnapshot {
  std::int32_t Lives, Score, DisplayScore, PlayTicks;
  std::int32_t PlayerX, PlayerY, PlayerDX, PlayerDY, PlayerPrevX, PlayerPrevY;
  std::int32_t Enemy1X, Enemy1Y, Enemy2X, Enemy2Y, Enemy2PrevX, Enemy2PrevY;
  std::int32_t CrocY, SnakeY, ImageList2Tag, ImageList3Tag;
  std::int32_t BeamCooldown;
  std::uint8_t BeamRecharging, TrapRedTicks;
  bool extraLifeShown;
  std::uint32_t dotsShown;  // bit n - 1 for p<n>
  TColor trapColor, trap2Color;

  static GameSnapshot Of(const TForm1& form);
  void ApplyTo(TForm1& form) const;

  int DotsLeft() const;
  // Equal in everything that decides what happens next.
  bool SamePlay(const GameSnapshot& other) const;
  std::size_t PlayHash() const;
};

}  // namespace korvalo::levels
