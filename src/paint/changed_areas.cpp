// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "paint/changed_areas.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace korvalo {

namespace {

Area Union(const Area& a, const Area& b) {
  return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
          std::max(a.bottom, b.bottom)};
}

std::int64_t Pixels(const Area& a) {
  return static_cast<std::int64_t>(a.Width()) * a.Height();
}

// One rectangle around both when it costs hardly more than the two: a sprite erased and drawn a
// step on, or touching fills. Two sprites far apart on a diagonal stay two.
bool WorthJoining(const Area& a, const Area& b) {
  constexpr std::int64_t kSlack = 64;
  return Pixels(Union(a, b)) <= Pixels(a) + Pixels(b) + kSlack;
}

}  // namespace

void ChangedAreas::Mark(const Area& area) {
  Area grown = area & window_;
  if (grown.Empty()) return;
  // What is worth joining is swallowed, and the grown area may then be worth joining to more.
  for (bool merged = true; merged;) {
    merged = false;
    for (auto it = areas_.begin(); it != areas_.end();) {
      if (WorthJoining(*it, grown)) {
        grown = Union(grown, *it);
        it = areas_.erase(it);
        merged = true;
      } else {
        ++it;
      }
    }
  }
  areas_.push_back(grown);
  // Too many to copy one by one: the two that cost least together become one.
  while (areas_.size() > kMostAreas) {
    std::size_t first = 0, second = 1;
    std::int64_t least = INT64_MAX;
    for (std::size_t i = 0; i < areas_.size(); ++i) {
      for (std::size_t j = i + 1; j < areas_.size(); ++j) {
        const std::int64_t extra =
            Pixels(Union(areas_[i], areas_[j])) - Pixels(areas_[i]) - Pixels(areas_[j]);
        if (extra < least) {
          least = extra;
          first = i;
          second = j;
        }
      }
    }
    areas_[first] = Union(areas_[first], areas_[second]);
    areas_.erase(areas_.begin() + static_cast<std::ptrdiff_t>(second));
  }
}

std::vector<Area> ChangedAreas::Take() {
  std::vector<Area> taken;
  taken.swap(areas_);
  return taken;
}

}  // namespace korvalo
