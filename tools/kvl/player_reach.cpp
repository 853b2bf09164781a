/*
 * Searches breadth-first for the places a player can come to by eight-way steps and pad jumps, and
 * notes the dots and the pickup touched there. ExplorePlayerMoves runs one Explorer: Enter queues
 * a place the first time it is met, Run takes places out in that order, and Visit records the
 * touches and enters what can be reached next. The window bounds keep the number of places finite,
 * so the queue runs empty. The form is only read, so a dot stays where it is after being touched.
 */
#include "kvl/player_reach.h"

#include <cstdint>
#include <deque>
#include <unordered_set>

#include "platform/rect.h"

namespace korvalo::kvl {

namespace {

struct Place {
  std::int32_t x;
  std::int32_t y;
};

constexpr std::int32_t kStep = 7;
constexpr Place kDirections[] = {{-kStep, -kStep}, {0, -kStep},   {kStep, -kStep},
                                 {-kStep, 0},      {kStep, 0},    {-kStep, kStep},
                                 {0, kStep},       {kStep, kStep}};

// The player's boxes, from the sprite's top-left corner.
Box TrapBox(Place p) {
  return BoxAround(p.x, p.y, -2, -2, 12, 12);
}
Box WallBox(Place p, std::int32_t inset) {
  return BoxAround(p.x, p.y, inset, inset, 11, 11);
}
Box DotBox(Place p) {
  return BoxAround(p.x, p.y, 1, -2, 12, 12);
}
Box PickupBox(Place p) {
  return BoxAround(p.x, p.y, 1, 1, 12, 12);
}  // the pads' box as well

class Explorer {
 public:
  Explorer(const TForm1& form, WindowSize window) : form_(form), window_(window) {}

  PlayerReach Run() {
    // The start is tested against the window only; traps and walls are tested for the places
    // stepped to.
    Enter({form_.PlayerStartX, form_.PlayerStartY});
    while (!todo_.empty()) {
      const Place p = todo_.front();
      todo_.pop_front();
      Visit(p);
    }
    reach_.places = seen_.size();
    return reach_;
  }

 private:
  void Visit(Place p) {
    for (int n = 1; n <= TForm1::kDots; ++n) {
      const TShape& dot = form_.Dot(n);
      if (dot.Visible() && Touches(DotBox(p), dot.Bounds())) reach_.dotEaten[n - 1] = true;
    }
    if (form_.l.Visible() && Touches(PickupBox(p), form_.l.Bounds())) reach_.pickupTaken = true;

    for (const Place d : kDirections) {
      const Place to{Add(p.x, d.x), Add(p.y, d.y)};
      // The traps are tested on the stepped place before a wall puts the player back.
      if (KilledByTrap(to) || InWall(to)) continue;
      Enter(to);
    }
    // The pads send a player who stands still on one to the other; the second pad first.
    if (form_.bi.Enabled()) {
      if (Touches(PickupBox(p), form_.Image2.Bounds())) {
        Jump(form_.Image1);
      } else if (Touches(PickupBox(p), form_.Image1.Bounds())) {
        Jump(form_.Image2);
      }
    }
  }

  void Jump(const TImage& to) {
    reach_.padUsed = true;
    // The landing need not be a whole number of kStep steps from the start, so a jump can open a
    // second grid of places. Walls are not tested here.
    const Place landing{to.Left(), to.Top()};
    if (!KilledByTrap(landing)) Enter(landing);
  }

  void Enter(Place p) {
    if (OutOfWindow(p)) return;  // the game ends on the next tick
    const auto key = (static_cast<std::uint64_t>(static_cast<std::uint32_t>(p.x)) << 32) |
                     static_cast<std::uint32_t>(p.y);
    // Marking the place when it is queued, not when it is visited, keeps it from being queued
    // twice by two neighbours.
    if (seen_.insert(key).second) todo_.push_back(p);
  }

  bool KilledByTrap(Place p) const {
    if (Touches(TrapBox(p), form_.tf.Bounds())) return true;
    return form_.tf2.Visible() && Touches(TrapBox(p), form_.tf2.Bounds());
  }

  bool InWall(Place p) const {
    for (int n = 1; n <= TForm1::kWalls; ++n) {
      if (Touches(WallBox(p, form_.WallInset), form_.Shape(n).Bounds())) return true;
    }
    return false;
  }

  bool OutOfWindow(Place p) const {
    return p.x < 0 || p.y < 0 || p.x > window_.width + 10 || p.y > window_.height + 10;
  }

  const TForm1& form_;
  WindowSize window_;
  PlayerReach reach_;
  std::unordered_set<std::uint64_t> seen_;
  std::deque<Place> todo_;
};

}  // namespace

PlayerReach ExplorePlayerMoves(const TForm1& form, WindowSize window) {
  return Explorer(form, window).Run();
}

}  // namespace korvalo::kvl
