// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "levels/findings.h"
#include "levels/player_reach.h"

namespace korvalo::levels {

struct CheckReport {
  // In the order `kvl check` prints them: tags, load stops (then nothing more), or the walls,
  // placement, starts, patrols and reach.
  Findings findings;
  // What the level holds, in a few words ("2 enemies, crocodile, trap"), once it loads.
  std::string contents;
  // Every place the player can stand on, once the level loads; empty when it does not.
  std::vector<PlayerPlace> reachable;

  int Faults() const;
  bool Sound() const { return Faults() == 0; }

  bool operator==(const CheckReport&) const = default;
};

// Runs the game's loader over a level's lines and reports every line it would stop on; a level
// that loads is then laid out and put to the design rules and the reach walk. Each finding names
// the part of the level its line belongs to. Nothing is read or written on disk.
CheckReport CheckLevelLines(const std::vector<std::string>& lines);

// The same for a level's text in memory, split into lines as the game splits a level file.
CheckReport CheckLevelText(std::string_view text);

// The same for a level file, read as the game reads it.
CheckReport CheckLevelFile(const std::string& path);

}  // namespace korvalo::levels
