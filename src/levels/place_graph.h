// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "game/form1.h"

namespace korvalo::levels {

// Every place the player can reach in a laid-out level, moving as the game moves it (steps of
// 7 pixels in eight directions, kept when no wall stops them and no trap is touched, and the jumps
// between the teleporter pads), with the number of moves from each place to each dot.
class PlaceGraph {
 public:
  static constexpr int kFar = 1 << 20;

  explicit PlaceGraph(const TForm1& form);

  std::size_t Places() const { return places_.size(); }
  // Moves from (x, y) to the nearest place that eats a dot of `dots` (bit n - 1 for p<n>), each
  // dot's moves counted `extra[n - 1]` more; kFar when none of them can be reached from there or
  // (x, y) is no place of the graph.
  using DotExtras = std::array<int, TForm1::kDots>;
  int MovesToNearestDot(std::int32_t x, std::int32_t y, std::uint32_t dots,
                        const DotExtras& extra = {}) const;

 private:
  struct Place {
    std::int32_t x, y;
  };
  int Enter(Place p);
  int IndexOf(std::int32_t x, std::int32_t y) const;

  std::vector<Place> places_;
  std::unordered_map<std::uint64_t, int> index_;
  std::vector<std::vector<int>> comingFrom_;  // the places each place is reached from in a move
  std::array<std::vector<int>, TForm1::kDots> movesToDot_;
};

}  // namespace korvalo::levels
