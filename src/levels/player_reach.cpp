// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "levels/player_reach.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <deque>
#include <utility>
#include <vector>

#include "game/figures.h"
#include "platform/rect.h"

namespace korvalo::levels {

namespace {

using Place = PlayerPlace;

constexpr std::int32_t kStep = kPlayerStep;

// The player's boxes, from the sprite's top-left corner, as the game tests them.
Box TrapBox(Place p) {
  return BoxOf(p.x, p.y, kPlayerReachOfEnemiesAndTraps);
}
Box WallBox(Place p, std::int32_t inset) {
  return PlayerWallBox(p.x, p.y, inset);
}
Box DotBox(Place p) {
  return BoxOf(p.x, p.y, kPlayerReachOfDots);
}
Box PickupBox(Place p) {
  return BoxOf(p.x, p.y, kPlayerReachOfExtraLife);
}  // the pads' box as well

// What is known of a place: nothing yet, entered, or one a step may not end on.
enum class Mark : std::uint8_t { Unknown, Entered, Blocked };

class Explorer {
 public:
  Explorer(const TForm1& form, WindowSize window)
      : form_(form),
        window_(window),
        columns_(static_cast<std::size_t>(window.width + kPlayerLeaveMargin) / kStep + 1),
        rows_(static_cast<std::size_t>(window.height + kPlayerLeaveMargin) / kStep + 1) {
    for (int n = 1; n <= TForm1::kWalls; ++n) walls_.push_back(form.Shape(n).Bounds());
    traps_.push_back(form.tf.Bounds());
    if (form.tf2.Visible()) traps_.push_back(form.tf2.Bounds());
    for (int n = 1; n <= TForm1::kDots; ++n) {
      if (form.Dot(n).Visible()) dots_.push_back({n - 1, form.Dot(n).Bounds()});
    }
  }

  PlayerReach Run() {
    Enter({form_.PlayerStartX, form_.PlayerStartY});
    while (!todo_.empty()) {
      const Place p = todo_.front();
      todo_.pop_front();
      Visit(p);
    }
    return reach_;
  }

 private:
  void Visit(Place p) {
    for (const auto& [index, bounds] : dots_) {
      if (Touches(DotBox(p), bounds)) reach_.dotEaten[index] = true;
    }
    if (form_.l.Visible() && Touches(PickupBox(p), form_.l.Bounds())) reach_.pickupTaken = true;

    for (const Move d : kPlayerMoves) Step({Add(p.x, d.dx), Add(p.y, d.dy)});
    // The pads send a player who stands still on one to the other; the second pad first.
    if (form_.bi.Enabled()) {
      if (Touches(PickupBox(p), form_.Image2.Bounds())) {
        Jump(form_.Image1);
      } else if (Touches(PickupBox(p), form_.Image1.Bounds())) {
        Jump(form_.Image2);
      }
    }
  }

  // A place is tested once, however many neighbours step onto it.
  void Step(Place to) {
    if (OutOfWindow(to)) return;  // the game ends on the next tick
    Mark& mark = MarkOf(to);
    if (mark != Mark::Unknown) return;
    // The traps are tested on the stepped place before a wall puts the player back.
    if (KilledByTrap(to) || InWall(to)) {
      mark = Mark::Blocked;
      return;
    }
    Admit(to, mark);
  }

  void Jump(const TImage& to) {
    reach_.padUsed = true;
    const Place landing{to.Left(), to.Top()};
    if (!KilledByTrap(landing)) Enter(landing);  // a landing is never put back by a wall
  }

  void Enter(Place p) {
    if (OutOfWindow(p)) return;
    Mark& mark = MarkOf(p);
    if (mark != Mark::Entered) Admit(p, mark);
  }

  void Admit(Place p, Mark& mark) {
    mark = Mark::Entered;
    reach_.places.push_back(p);
    todo_.push_back(p);
  }

  bool KilledByTrap(Place p) const {
    const Box box = TrapBox(p);
    return std::any_of(traps_.begin(), traps_.end(),
                       [&](const Rect& trap) { return Touches(box, trap); });
  }

  bool InWall(Place p) const {
    const Box box = WallBox(p, form_.WallInset);
    return std::any_of(walls_.begin(), walls_.end(),
                       [&](const Rect& wall) { return Touches(box, wall); });
  }

  bool OutOfWindow(Place p) const {
    return p.x < 0 || p.y < 0 || p.x > window_.width + kPlayerLeaveMargin ||
           p.y > window_.height + kPlayerLeaveMargin;
  }

  // Places a whole number of steps apart share a plane; the pads can add a plane or two.
  Mark& MarkOf(Place p) {
    const auto x = static_cast<std::size_t>(p.x);
    const auto y = static_cast<std::size_t>(p.y);
    std::vector<Mark>& plane = planes_[(x % kStep) * kStep + y % kStep];
    if (plane.empty()) plane.resize(columns_ * rows_, Mark::Unknown);
    const std::size_t index = (y / kStep) * columns_ + x / kStep;
    return plane[index];
  }

  const TForm1& form_;
  WindowSize window_;
  std::size_t columns_;
  std::size_t rows_;
  std::vector<Rect> walls_;
  std::vector<Rect> traps_;
  std::vector<std::pair<std::size_t, Rect>> dots_;
  PlayerReach reach_;
  std::array<std::vector<Mark>, kStep * kStep> planes_;
  std::deque<Place> todo_;
};

}  // namespace

PlayerReach ExplorePlayerMoves(const TForm1& form, WindowSize window) {
  return Explorer(form, window).Run();
}

}  // namespace korvalo::levels
