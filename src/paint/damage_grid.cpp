// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "paint/damage_grid.h"

#include <algorithm>

namespace korvalo {

// Keeps one byte per tile for where the surface may have strayed from what the controls paint.
// Mark rounds an area outwards to the tiles it touches, while Repaired rounds inwards to the tiles
// it fills, so rounding may keep a tile damaged too long but does not clear it too early. Every
// tile starts damaged, so DamageWithin asks for a full paint at first.
DamageGrid::DamageGrid(Area window)
    : window_(window),
      columns_((window.Width() + kTile - 1) / kTile),
      rows_((window.Height() + kTile - 1) / kTile),
      damaged_(static_cast<std::size_t>(columns_ * rows_), 1) {}

void DamageGrid::MarkAll() {
  std::fill(damaged_.begin(), damaged_.end(), 1);
}

DamageGrid::TileSpan DamageGrid::Touching(const Area& area) const {
  const Area inside = area & window_;
  if (inside.Empty()) return {0, 0, -1, -1};
  // Right and bottom are exclusive, hence the - 1: an area from 0 to 8 touches tile 0 alone.
  return {(inside.left - window_.left) / kTile, (inside.top - window_.top) / kTile,
          (inside.right - 1 - window_.left) / kTile, (inside.bottom - 1 - window_.top) / kTile};
}

DamageGrid::TileSpan DamageGrid::WhollyIn(const Area& area) const {
  const Area inside = area & window_;
  if (inside.Empty()) return {0, 0, -1, -1};
  // A tile cut by the window's edge counts as whole when the area reaches that edge.
  auto first = [](int from) { return (from + kTile - 1) / kTile; };
  // In a window 20 wide (3 columns), an area ending at 20 reaches tile 2, but one ending at 19
  // only tile 1.
  auto last = [](int to, int edge, int count) { return to == edge ? count - 1 : to / kTile - 1; };
  const int left = inside.left - window_.left, top = inside.top - window_.top;
  const int right = inside.right - window_.left, bottom = inside.bottom - window_.top;
  return {first(left), first(top), last(right, window_.Width(), columns_),
          last(bottom, window_.Height(), rows_)};
}

void DamageGrid::Mark(const Area& area) {
  const TileSpan t = Touching(area);
  if (t.right < t.left) return;
  for (int row = t.top; row <= t.bottom; ++row)
    std::fill_n(&At(t.left, row), t.right - t.left + 1, 1);
}

Area DamageGrid::DamageWithin(const Area& area) const {
  const TileSpan t = Touching(area);
  // Starts inside out, so the first damaged tile sets all four sides; a right still at -1 means
  // none was found.
  TileSpan found{columns_, rows_, -1, -1};
  for (int row = t.top; row <= t.bottom; ++row) {
    for (int column = t.left; column <= t.right; ++column) {
      if (!At(column, row)) continue;
      found = {std::min(found.left, column), std::min(found.top, row),
               std::max(found.right, column), std::max(found.bottom, row)};
    }
  }
  if (found.right < 0) return {};
  const Area tiles{window_.left + found.left * kTile, window_.top + found.top * kTile,
                   window_.left + (found.right + 1) * kTile,
                   window_.top + (found.bottom + 1) * kTile};
  // Tiles can stick out of the area: damage in tile 8 to 16, asked about 5 to 12, gives 8 to 12.
  return tiles & area & window_;
}

void DamageGrid::Repaired(const Area& area) {
  const TileSpan t = WhollyIn(area);
  if (t.right < t.left) return;
  for (int row = t.top; row <= t.bottom; ++row)
    std::fill_n(&At(t.left, row), t.right - t.left + 1, 0);
}

bool DamageGrid::Damaged(int x, int y) const {
  const TileSpan t = Touching({x, y, x + 1, y + 1});
  return t.right >= t.left && At(t.left, t.top);
}

}  // namespace korvalo
