// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "levels/place_graph.h"

#include <algorithm>
#include <deque>

#include "game/figures.h"
#include "platform/rect.h"

namespace korvalo::levels {

namespace {

// Packs x into the high half and y into the low one: (7, 14) becomes 7 * 2^32 + 14. Going through
// uint32_t keeps a negative y from spreading its sign bits over x.
std::uint64_t KeyOf(std::int32_t x, std::int32_t y) {
  return (std::uint64_t{static_cast<std::uint32_t>(x)} << 32) | static_cast<std::uint32_t>(y);
}

// The player's boxes in the game's tests, from the sprite's top-left corner.
Box TrapBox(std::int32_t x, std::int32_t y) {
  return BoxOf(x, y, kPlayerReachOfEnemiesAndTraps);
}
Box DotBox(std::int32_t x, std::int32_t y) {
  return BoxOf(x, y, kPlayerReachOfDots);
}
// The pads are tested with the same reach as the extra-life pickup.
Box PadBox(std::int32_t x, std::int32_t y) {
  return BoxOf(x, y, kPlayerReachOfExtraLife);
}

bool Trapped(const TForm1& f, std::int32_t x, std::int32_t y) {
  return Touches(TrapBox(x, y), f.tf.Bounds()) ||
         (f.tf2.Visible() && Touches(TrapBox(x, y), f.tf2.Bounds()));
}

bool Walled(const TForm1& f, std::int32_t x, std::int32_t y) {
  const Box reach = PlayerWallBox(x, y, f.WallInset);
  for (int n = 1; n <= TForm1::kWalls; ++n) {
    if (Touches(reach, f.Shape(n).Bounds())) return true;
  }
  return false;
}

// This limit also keeps the graph finite: without it, steps through a gap in the walls could go on
// adding places.
bool Outside(std::int32_t x, std::int32_t y) {
  return x < 0 || y < 0 || x > TForm1::kClientWidth + kPlayerLeaveMargin ||
         y > TForm1::kClientHeight + kPlayerLeaveMargin;
}

}  // namespace

// A known place keeps its index; a new one grows places_ and comingFrom_ together, so one index
// fits both.
int PlaceGraph::Enter(Place p) {
  const auto [it, added] = index_.try_emplace(KeyOf(p.x, p.y), static_cast<int>(places_.size()));
  if (added) {
    places_.push_back(p);
    comingFrom_.emplace_back();
  }
  return it->second;
}

int PlaceGraph::IndexOf(std::int32_t x, std::int32_t y) const {
  const auto it = index_.find(KeyOf(x, y));
  return it == index_.end() ? -1 : it->second;
}

PlaceGraph::PlaceGraph(const TForm1& f) {
  Enter({f.PlayerStartX, f.PlayerStartY});
  // Walls are left to the caller, since they stop a step but not a landing on a pad.
  auto link = [&](int from, Place to) {
    if (Outside(to.x, to.y) || Trapped(f, to.x, to.y)) return;
    comingFrom_[static_cast<std::size_t>(Enter(to))].push_back(from);
  };
  // places_ is also the queue: link appends to it during the loop, so the loop goes by index and
  // copies the place, as growth may move the elements.
  for (std::size_t i = 0; i < places_.size(); ++i) {
    const Place p = places_[i];
    const int from = static_cast<int>(i);
    for (const auto& [dx, dy] : kPlayerMoves) {
      const Place to{Add(p.x, dx), Add(p.y, dy)};
      if (!Walled(f, to.x, to.y)) link(from, to);
    }
    // A player standing on a pad is sent to the other one, the second pad tested first.
    if (f.bi.Enabled()) {
      if (Touches(PadBox(p.x, p.y), f.Image2.Bounds())) {
        link(from, {f.Image1.Left(), f.Image1.Top()});
      } else if (Touches(PadBox(p.x, p.y), f.Image1.Bounds())) {
        link(from, {f.Image2.Left(), f.Image2.Top()});
      }
    }
  }

  // Searches backwards from all the places that eat the dot at once. Each link costs one move, so
  // the first number a place gets is its smallest: 0 where the dot is eaten, 1 for the places
  // leading there, then 2. Places that cannot reach the dot stay at kFar.
  for (int n = 1; n <= TForm1::kDots; ++n) {
    std::vector<int>& moves = movesToDot_[static_cast<std::size_t>(n - 1)];
    moves.assign(places_.size(), kFar);
    std::deque<int> todo;
    for (std::size_t i = 0; i < places_.size(); ++i) {
      if (Touches(DotBox(places_[i].x, places_[i].y), f.Dot(n).Bounds())) {
        moves[i] = 0;
        todo.push_back(static_cast<int>(i));
      }
    }
    while (!todo.empty()) {
      const int at = todo.front();
      todo.pop_front();
      for (const int before : comingFrom_[static_cast<std::size_t>(at)]) {
        int& m = moves[static_cast<std::size_t>(before)];
        if (m == kFar) {
          m = moves[static_cast<std::size_t>(at)] + 1;
          todo.push_back(before);
        }
      }
    }
  }
}

int PlaceGraph::MovesToNearestDot(std::int32_t x, std::int32_t y, std::uint32_t dots,
                                  const DotExtras& extra) const {
  const int at = IndexOf(x, y);
  if (at < 0) return kFar;
  int nearest = kFar;
  for (std::size_t n = 0; n < TForm1::kDots; ++n) {
    const int moves = movesToDot_[n][static_cast<std::size_t>(at)];
    // With `dots` 5, p1 and p3 count; at 4 and 2 moves with extras of 0 and 5 they make 4 and 7,
    // so the answer is 4. An unreachable dot is skipped before its extra is added.
    if (((dots >> n) & 1u) && moves != kFar) nearest = std::min(nearest, moves + extra[n]);
  }
  return nearest;
}

}  // namespace korvalo::levels
