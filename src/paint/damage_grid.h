// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <vector>

#include "paint/pixels.h"

namespace korvalo {

// Which parts of the surface may differ from what the controls alone would paint there: sprites
// and erasing fills are drawn straight onto the surface, and only a repaint takes them away. Kept
// in tiles of 8 x 8 pixels; a tile is clean only while every pixel of it is known to be as the
// controls paint it.
class DamageGrid {
 public:
  explicit DamageGrid(Area window);

  void MarkAll();
  void Mark(const Area& area);
  // The smallest area inside `area` that holds every damaged pixel of it; empty when the whole
  // area is as the controls paint it.
  Area DamageWithin(const Area& area) const;
  // The area has just been painted from the controls: the tiles that lie wholly in it are clean.
  void Repaired(const Area& area);
  // Whether the pixel may differ from what the controls paint there.
  bool Damaged(int x, int y) const;

 private:
  static constexpr int kTile = 8;
  struct TileSpan {
    int left, top, right, bottom;  // inclusive; empty when right < left or bottom < top
  };
  TileSpan Touching(const Area& area) const;
  TileSpan WhollyIn(const Area& area) const;
  std::uint8_t& At(int column, int row) {
    return damaged_[static_cast<std::size_t>(row * columns_ + column)];
  }
  bool At(int column, int row) const {
    return damaged_[static_cast<std::size_t>(row * columns_ + column)] != 0;
  }

  Area window_;
  int columns_;
  int rows_;
  std::vector<std::uint8_t> damaged_;
};

}  // namespace korvalo
