// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <vector>

#include "paint/pixels.h"

namespace korvalo {

// The parts of a window that changed since a screen last took them: a few rectangles, so a
// screen that shows the window again copies only what moved (a frame of the game moves a handful
// of 15 x 15 sprites and a digit or two). Two areas are kept as one where the rectangle around
// both is hardly larger than the two; past a few dozen the two that cost least together join.
class ChangedAreas {
 public:
  explicit ChangedAreas(Area window) : window_(window) {}

  void Mark(const Area& area);
  void MarkAll() { Mark(window_); }
  bool Empty() const { return areas_.empty(); }
  // What changed since the last call, inside the window. Starts afresh.
  std::vector<Area> Take();

 private:
  static constexpr std::size_t kMostAreas = 32;

  Area window_;
  std::vector<Area> areas_;
};

}  // namespace korvalo
