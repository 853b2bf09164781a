// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "kvl/chaos_player.h"

namespace korvalo::levels {

struct SoakOptions {
  double hours = 1;        // game time to play in all
  std::uint32_t seed = 1;  // of the random keys
  bool paint = true;       // paint on the real surface, as `kvl play` does
  bool chaos = false;      // menu commands and the cheat console besides the keys
};

// The resident memory of this process at a moment of game time.
struct MemorySample {
  std::int64_t gameMs = 0;
  std::int64_t residentKb = 0;
};

struct SoakReport {
  std::int64_t gameMs = 0;  // game time played
  double wallSeconds = 0;   // what it took
  double cpuSeconds = 0;  // of which this process was on a processor (all of it on an idle machine)
  int games = 0, won = 0, over = 0, capped = 0;
  std::int64_t ticks = 0, keys = 0;

  // With chaos only.
  int sessions = 0, windowsClosed = 0;
  int levelFilesOpened = 0;  // of the files given, how many had a window of their own
  ChaosCounts chaos;
  std::vector<MemorySample> memory;  // at the start, every ten minutes of game time, at the end
  std::string error;                 // what went wrong, if anything did; the soak stops there

  double TimesFasterThanRealTime() const;
};

// Plays random keys on the levels in turn, a new game each time the last one ended, until the
// game time is used up, and measures how long that takes: the replay's speed.
SoakReport Soak(const std::vector<std::string>& levels, const SoakOptions& options);

// The same with a chaotic player (see ChaosPlayer): each level in turn gets a window of its own,
// which the player may keep for many games and levels until "Beenden", leaving the window or
// ten minutes have passed. Watches the resident memory, and stops at the first exception or
// message a sound game never shows.
SoakReport ChaosSoak(const std::vector<std::string>& levels, const SoakOptions& options);

// VmRSS of this process in kB, 0 where /proc cannot tell.
std::int64_t ResidentKb();

}  // namespace korvalo::levels
