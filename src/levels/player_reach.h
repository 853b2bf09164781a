// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "game/form1.h"
#include "platform/host.h"

namespace korvalo::levels {

// A place of the player: the top-left corner of its sprite.
struct PlayerPlace {
  std::int32_t x;
  std::int32_t y;

  bool operator==(const PlayerPlace&) const = default;
};

// What the player can get at in a laid-out level, moving as the game moves it.
struct PlayerReach {
  std::array<bool, TForm1::kDots> dotEaten{};
  bool pickupTaken = false;
  bool padUsed = false;             // some place sends the player from one pad to the other
  std::vector<PlayerPlace> places;  // every place the player can stand on, in the order found
};

// Walks every place the player can reach from its start: steps of 7 pixels in eight directions,
// each kept only when the game would keep it (no wall in the way, no trap touched on the way,
// not out of the window), and the jumps between the teleporter pads of a player standing on
// one. The window is taken at its client size: its outer size is never smaller, so a place
// called out of the window here may in the game still be inside for a moment, never the other
// way round.
PlayerReach ExplorePlayerMoves(const TForm1& form,
                               WindowSize window = {TForm1::kClientWidth, TForm1::kClientHeight});

}  // namespace korvalo::levels
