// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The enemies' tick: each enemy takes one step toward the player on the axis where the player is
// farther away, is stopped by the walls and the hidden blocks, tries one sidestep on the other
// axis when its way is barred, and is painted again. Then the crocodile and the snake walk.
#include <cstdint>

#include "game/figures.h"
#include "game/form1.h"

namespace korvalo {

namespace {

constexpr std::int32_t kEnemyStride = 4;

struct Point {
  std::int32_t x, y;
};

// The dots are tested with the wall box too.
constexpr Box WallBox(Point p) {
  return BoxOf(p.x, p.y, kEnemyReachOfWalls);
}

constexpr Box BlockBox(Point p, std::int32_t inset) {
  return EnemyBlockBox(p.x, p.y, inset);
}

// |v| in the game's 32-bit arithmetic.
constexpr std::int32_t Distance(std::int32_t from, std::int32_t to) {
  const std::int32_t d = Sub(to, from);
  return d < 0 ? Sub(0, d) : d;
}

// One enemy's walk through its step: where it stood (P0) and where it stands now.
class EnemyWalk {
 public:
  EnemyWalk(TForm1& form, Point from, std::int32_t blockInset)
      : form_(form), from_(from), at_(from), blockInset_(blockInset) {}

  Point At() const { return at_; }

  // Toward the player on the farther axis; when the distances tie the enemy stays. On each wall
  // or block in the way it goes back to P0 and sidesteps toward the player on the other axis;
  // level with the player there, the sidestep goes right or down.
  void StepTowardPlayer() {
    const bool left = form_.PlayerX < from_.x;
    const bool up = form_.PlayerY < from_.y;
    const std::int32_t dx = Distance(from_.x, form_.PlayerX);
    const std::int32_t dy = Distance(from_.y, form_.PlayerY);
    const std::int32_t toX = left ? -kEnemyStride : kEnemyStride;
    const std::int32_t toY = up ? -kEnemyStride : kEnemyStride;
    if (dx > dy) {
      at_.x = Add(at_.x, toX);
      BackOffObstacles({0, toY});
    } else if (dy > dx) {
      at_.y = Add(at_.y, toY);
      BackOffObstacles({toX, 0});
    }
  }

  // The final test: any wall or block still touching sends the enemy back to P0, no sidestep.
  void FinalTest() { BackOffObstacles({0, 0}); }

  // The old square is erased in every step, also when the enemy stays.
  void EraseOldSquare() {
    form_.canvas().FillRect(FigureSquare(from_.x, from_.y), form_.CanvasBrushColor);
  }

  // Only the dots under the new place are repainted; one under the old square alone keeps its
  // black gap until the next repaint.
  void RepaintDotsUnder() {
    for (int n = 1; n <= TForm1::kDots; ++n) {
      const TShape& dot = form_.Dot(n);
      if (Touches(WallBox(at_), dot.Bounds())) form_.canvas().Refresh(dot);
    }
  }

  void Draw() { form_.canvas().DrawFrame(ImageList::Figures, kEnemyFrame, at_.x, at_.y); }

 private:
  // Walls 1 to 30 with the wall box, then blocks 1 to 6 with the block box, each tested at the
  // place as it stands: every one found touching is repainted, and the enemy goes back to P0
  // and then by `sidestep`.
  void BackOffObstacles(Point sidestep) {
    for (int n = 1; n <= TForm1::kWalls; ++n) {
      const TShape& wall = form_.Shape(n);
      if (Touches(WallBox(at_), wall.Bounds())) BackOff(wall, sidestep);
    }
    for (int n = 1; n <= TForm1::kBlocks; ++n) {
      const TShape& block = form_.Block(n);
      if (Touches(BlockBox(at_, blockInset_), block.Bounds())) BackOff(block, sidestep);
    }
  }

  void BackOff(const TShape& obstacle, Point sidestep) {
    at_ = {Add(from_.x, sidestep.x), Add(from_.y, sidestep.y)};
    form_.canvas().Refresh(obstacle);
  }

  TForm1& form_;
  const Point from_;
  Point at_;
  const std::int32_t blockInset_;
};

// The whole step of one enemy; gives the place it ends on.
Point StepEnemy(TForm1& form, Point from, std::int32_t blockInset) {
  EnemyWalk walk(form, from, blockInset);
  walk.StepTowardPlayer();
  walk.FinalTest();
  walk.EraseOldSquare();
  walk.RepaintDotsUnder();
  walk.Draw();
  return walk.At();
}

}  // namespace

void TForm1::Timer2Timer() {
  StepEnemy1();
  if (HasEnemy2 == 1) StepEnemy2();
  if (HasCroc == 1) StepCrocodile();
  if (HasSnake == 1) StepSnake();
}

void TForm1::StepEnemy1() {
  const Point to = StepEnemy(*this, {Enemy1X, Enemy1Y}, kEnemy1BlockInset);
  Enemy1X = to.x;
  Enemy1Y = to.y;
}

// Enemy 2 keeps its place at the start of the step between ticks.
void TForm1::StepEnemy2() {
  Enemy2PrevX = Enemy2X;
  Enemy2PrevY = Enemy2Y;
  const Point to = StepEnemy(*this, {Enemy2X, Enemy2Y}, kEnemy2BlockInset);
  Enemy2X = to.x;
  Enemy2Y = to.y;
}

}  // namespace korvalo
