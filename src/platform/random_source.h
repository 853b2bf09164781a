// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

namespace korvalo {

// The game's random source: a 32-bit linear congruential generator that the trap flash re-seeds
// from the time of day on every tick. Owned by whoever builds the game and handed in.
class RandomSource {
 public:
  void Randomize(std::uint32_t seed) { seed_ = seed; }
  // A uniform integer in 0 .. range - 1 (0 when range is not positive).
  std::int32_t Random(std::int32_t range);
  std::uint32_t Seed() const { return seed_; }

 private:
  std::uint32_t seed_ = 0;
};

}  // namespace korvalo
