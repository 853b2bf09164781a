// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>

#include "levels/key_script.h"

namespace korvalo::levels {

// How a search stands: the seed it tries, the tick it has come to and the fewest dots left in
// its beam.
struct SolveProgress {
  std::uint32_t seed;
  std::int32_t tick;
  int dotsLeft;
};

struct SolveOptions {
  int beamWidth = 300;  // game states kept from one tick to the next
  // Of them at most `statesPerCell` with the player in one square of `cellSide` pixels and the
  // same dots eaten.
  int statesPerCell = 3;
  std::int32_t cellSide = 21;
  // An enemy nearer than `enemyNear` pixels (on the farther axis) costs this much a pixel.
  std::int32_t enemyNear = 42;
  double costPerPixelTooNear = 6;
  // 0: go for the nearest dot; another seed makes each dot look up to `detour` moves farther,
  // each by its own amount, so that each seed tries another order of the dots.
  std::uint32_t seed = 0;
  int detour = 40;
  std::int32_t maxTicks = 6000;   // no win after ten minutes of game time: give up
  std::int32_t stuckTicks = 300;  // no dot eaten for this long: give up
  // Told every `progressEvery` ticks how the search stands, on the thread the search runs on.
  std::function<void(const SolveProgress&)> progress;
  std::int32_t progressEvery = 100;
  // When set, from any thread, the search ends before its next tick and says it was cancelled.
  const std::atomic<bool>* cancel = nullptr;
};

// The keys found: a win, or when none was found, the most promising attempt at the last tick.
struct Solution {
  bool won = false;
  KeyScript script;
  std::int32_t tick = 0;  // where the win came, or where the search gave up
  int dotsLeft = 0;
  std::uint32_t seed = 0;  // the seed of the search that found it
  bool cancelled = false;
};

// Searches a key script that wins the level without losing a life and without taking the extra
// life, against the real enemies, crocodile, snake and traps: a beam search over the replayed
// game's own states, one tick at a time. Each state may keep its direction or press one of the
// eight steps or a stop; states that lost a life are dropped; the rest are ranked by the dots
// left, the moves to the nearest dot and how close the enemies are, and the best `beamWidth`
// go on, spread over the maze. The search ends with a win, when no state is left, when no dot
// was eaten for `stuckTicks` (the beam is caught in a pocket an enemy guards) or after
// `maxTicks`. Throws LevelError.
//
// Each search runs on its own copy of the game and shares nothing with another: searches may run
// on any thread, side by side.
Solution Solve(const std::string& level, const SolveOptions& options);

// How many seeds a search tries when nobody says otherwise: kvl solve and both editors.
inline constexpr int kSolveTries = 20;

// Searches with the seeds options.seed, options.seed + 1, ... (each another order of the dots),
// at most `tries` of them, until one wins or the search is cancelled; `gaveUp` hears of each
// seed that found no win, before the next is tried. Gives the win, or the last attempt.
Solution SolveTrying(const std::string& level, SolveOptions options, int tries,
                     const std::function<void(const Solution&)>& gaveUp = {});

}  // namespace korvalo::levels
