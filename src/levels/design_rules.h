// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <vector>

#include "game/form1.h"
#include "levels/findings.h"
#include "levels/player_reach.h"

namespace korvalo::levels {

// The playfield inside the border walls, and the window's client area.
constexpr Rect kPlayfield{17, 17, 531, 326};
constexpr Rect kWindow{0, 0, TForm1::kClientWidth, TForm1::kClientHeight};

// Wholly outside the window, where nothing of the game ever comes: a part put there is out of
// play.
bool IsParked(const Rect& r);

// A tag line that differs from its tag only in letter case or blanks: its part is off, which is
// hardly what the author meant.
Findings CheckTags(const std::vector<std::string>& lines);

// Each placed wall is in play (it reaches into the playfield), parked (wholly outside the
// window), or a fault (in the border only, or of no area yet still in the way).
Findings CheckWalls(const TForm1& form);

// Dots, traps, pickup, pads, blocks, start positions and the columns of the crocodile and the
// snake lie inside the playfield. The trap tf and the blocks may be parked outside the window.
Findings CheckPlacement(const TForm1& form);

// No start position touches a wall, a trap or an enemy; no enemy starts in a block.
Findings CheckStarts(const TForm1& form);

// A crocodile or snake whose limits make it jump back on every tick stands still.
Findings CheckPatrols(const TForm1& form);

// Every dot can be eaten; the pickup can be taken and the pads reached when the level has them:
// by the player's reach over the laid-out `form`.
Findings CheckReach(const TForm1& form, const PlayerReach& reach);

}  // namespace korvalo::levels
