#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace korvalo::kvl {

struct SoakOptions {
  double hours = 1;        // game time to play in all
  std::uint32_t seed = 1;  // of the random keys
  bool paint = true;       // paint on the real surface, as `kvl play` does
};

struct SoakReport {
  std::int64_t gameMs = 0;  // game time played
  double wallSeconds = 0;   // what it took
  int games = 0, won = 0, over = 0, capped = 0;
  std::int64_t ticks = 0, keys = 0;

  double TimesFasterThanRealTime() const;
};

// Plays random keys on the levels in turn, a new game each time the last one ended, until the
// game time is used up, and measures how long that takes: the replay's speed.
SoakReport Soak(const std::vector<std::string>& levels, const SoakOptions& options);

}  // namespace korvalo::kvl
