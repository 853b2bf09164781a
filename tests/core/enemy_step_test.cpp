// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The enemies' step: toward the player on the farther axis, stopped by walls and blocks, one
// sidestep, the final test, and the painting around it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "core/fakes.h"
#include "game/form1.h"

namespace korvalo {
namespace {

using testing::FormFixture;

struct Point {
  std::int32_t x, y;
};

constexpr Point kFar{5000, 5000};

// An empty playfield: the placed walls, the blocks and the dots far away. The enemy under test
// stands at (200, 200); the other one is far away.
struct Playfield {
  explicit Playfield(int enemy = 1) {
    for (int n = 5; n <= TForm1::kWalls; ++n) form.Shape(n).SetBounds({2000 + 30 * n, 2000, 8, 8});
    for (int n = 1; n <= TForm1::kBlocks; ++n)
      form.Block(n).SetBounds({2000 + 30 * n, 2500, 25, 25});
    for (int n = 1; n <= TForm1::kDots; ++n) form.Dot(n).SetBounds({3000 + 30 * n, 3000, 8, 8});
    form.HasEnemy2 = enemy == 2 ? 1 : 0;
    Place(enemy == 1 ? Point{200, 200} : kFar, enemy == 2 ? Point{200, 200} : kFar);
    f.canvas.ops.clear();
  }

  void Place(Point enemy1, Point enemy2) {
    form.Enemy1X = enemy1.x;
    form.Enemy1Y = enemy1.y;
    form.Enemy2X = enemy2.x;
    form.Enemy2Y = enemy2.y;
  }
  void PlayerAt(Point p) {
    form.PlayerX = p.x;
    form.PlayerY = p.y;
  }
  Point Enemy(int enemy) const {
    return enemy == 1 ? Point{form.Enemy1X, form.Enemy1Y} : Point{form.Enemy2X, form.Enemy2Y};
  }
  bool Refreshed(const std::string& name) const {
    const auto& ops = f.canvas.ops;
    return std::find(ops.begin(), ops.end(), "refresh " + name) != ops.end();
  }

  FormFixture f;
  TForm1& form = f.form;
};

std::string Text(Point p) {
  return std::to_string(p.x) + "," + std::to_string(p.y);
}

// --- Free steps ------------------------------------------------------------------------------

struct ChaseCase {
  Point player;
  Point expected;
  const char* what;
};

TEST(EnemyStep, StepsFourPixelsOnTheFartherAxisAndStaysOnATie) {
  for (int enemy : {1, 2}) {
    for (const ChaseCase& c : {
             ChaseCase{{300, 210}, {204, 200}, "right"},
             ChaseCase{{100, 190}, {196, 200}, "left"},
             ChaseCase{{210, 300}, {200, 204}, "down"},
             ChaseCase{{190, 100}, {200, 196}, "up"},
             ChaseCase{{250, 250}, {200, 200}, "on a diagonal"},
             ChaseCase{{150, 250}, {200, 200}, "on the other diagonal"},
             ChaseCase{{200, 200}, {200, 200}, "on the player's very place"},
         }) {
      Playfield p(enemy);
      p.PlayerAt(c.player);
      p.form.Timer2Timer();
      EXPECT_EQ(Text(p.Enemy(enemy)), Text(c.expected)) << "enemy " << enemy << ": " << c.what;
      EXPECT_EQ(p.f.canvas.ops.back(), "draw 1/1 " + Text(c.expected)) << c.what;
    }
  }
}

// --- Walls -----------------------------------------------------------------------------------

struct WallCase {
  const char* what;
  Point player;
  Rect wall;
  bool blocked;
  Point expected;  // the step, or the sidestep when the step is barred
};

// The wall box [X + 1, X + 12) x [Y - 2, Y + 12): an enemy keeps 2 pixels below a wall above it,
// may overlap one on its left by 1 pixel and one on its right or below it by 3. Level with the
// player, the sidestep goes down (same row) or right (same column).
TEST(EnemyStep, WallsStopTheStepAtTheWallBoxAndTheEnemySidestepsTowardThePlayer) {
  for (const WallCase& c : {
           WallCase{"right, free", {400, 200}, {216, 150, 20, 100}, false, {204, 200}},
           WallCase{"right, barred", {400, 200}, {215, 150, 20, 100}, true, {200, 204}},
           WallCase{"left, free", {0, 200}, {177, 150, 20, 100}, false, {196, 200}},
           WallCase{"left, barred", {0, 200}, {178, 150, 20, 100}, true, {200, 204}},
           WallCase{"up, free", {200, 20}, {150, 174, 100, 20}, false, {200, 196}},
           WallCase{"up, barred", {200, 20}, {150, 175, 100, 20}, true, {204, 200}},
           WallCase{"down, free", {200, 340}, {150, 216, 100, 20}, false, {200, 204}},
           WallCase{"down, barred", {200, 340}, {150, 215, 100, 20}, true, {204, 200}},
           WallCase{"right, player above", {400, 100}, {215, 150, 20, 100}, true, {200, 196}},
           WallCase{"up, player left", {150, 20}, {150, 175, 100, 20}, true, {196, 200}},
       }) {
    Playfield p;
    p.PlayerAt(c.player);
    p.form.Shape(5).SetBounds(c.wall);
    p.f.canvas.ops.clear();
    p.form.Timer2Timer();
    EXPECT_EQ(Text(p.Enemy(1)), Text(c.expected)) << c.what;
    EXPECT_EQ(p.Refreshed("Shape5"), c.blocked) << c.what;
  }
}

TEST(EnemyStep, WithStepAndSidestepBarredTheEnemyStaysAndEveryTouchIsRepainted) {
  Playfield p;
  p.PlayerAt({400, 200});
  p.form.Shape(5).SetBounds({215, 100, 20, 200});  // bars the step right
  p.form.Shape(6).SetBounds({150, 215, 100, 20});  // bars the sidestep down
  p.f.canvas.ops.clear();
  p.form.Timer2Timer();
  EXPECT_EQ(Text(p.Enemy(1)), "200,200");
  EXPECT_EQ(p.f.canvas.ops,
            (std::vector<std::string>{"refresh Shape5", "refresh Shape6", "refresh Shape6",
                                      "fill 200,200 15x15 0", "draw 1/1 200,200"}))
      << "the step finds Shape5 and then Shape6 at the sidestep; the final test Shape6 again";
}

TEST(EnemyStep, OnATieTheFinalTestStillRepaintsAWallTouchingTheEnemy) {
  Playfield p;
  p.PlayerAt({250, 250});
  p.form.Shape(7).SetBounds({190, 150, 12, 100});  // overlaps the wall box's left column
  p.f.canvas.ops.clear();
  p.form.Timer2Timer();
  EXPECT_EQ(p.f.canvas.ops, (std::vector<std::string>{"refresh Shape7", "fill 200,200 15x15 0",
                                                      "draw 1/1 200,200"}));
}

TEST(EnemyStep, AnEnemyStartingInAWallLeavesItForAFreePlace) {
  Playfield p;
  p.PlayerAt({400, 200});
  p.form.Shape(5).SetBounds({150, 150, 52, 100});  // touches the box at P0 only
  p.f.canvas.ops.clear();
  p.form.Timer2Timer();
  EXPECT_EQ(Text(p.Enemy(1)), "204,200");
  EXPECT_FALSE(p.Refreshed("Shape5"));
}

// --- Blocks ----------------------------------------------------------------------------------

struct BlockCase {
  int enemy;
  std::int32_t blockLeft;  // the enemy starts at (200, 200); the block's rows cover its own
  Point player;
  bool blocked;
};

// Enemy 1's block box is [X + 1, X + 16), enemy 2's [X + 3, X + 18): moving right, enemy 1 stops
// once X + 16 would pass the block's Left, enemy 2 once X + 18 would; moving left, enemy 1 once
// X + 1 falls below Left + Width, enemy 2 once X + 3 does.
TEST(EnemyStep, HiddenBlocksStopEachEnemyAtItsOwnBlockBox) {
  for (const BlockCase& c : {
           BlockCase{1, 220, {400, 200}, false},
           BlockCase{1, 219, {400, 200}, true},
           BlockCase{2, 222, {400, 200}, false},
           BlockCase{2, 221, {400, 200}, true},
           BlockCase{1, 172, {0, 200}, false},
           BlockCase{1, 173, {0, 200}, true},
           BlockCase{2, 174, {0, 200}, false},
           BlockCase{2, 175, {0, 200}, true},
       }) {
    Playfield p(c.enemy);
    p.PlayerAt(c.player);
    p.form.Block(3).SetBounds({c.blockLeft, 195, 25, 25});
    p.f.canvas.ops.clear();
    p.form.Timer2Timer();
    const std::int32_t stepped = c.player.x > 200 ? 204 : 196;
    const Point expected = c.blocked ? Point{200, 204} : Point{stepped, 200};
    const std::string what =
        "enemy " + std::to_string(c.enemy) + ", block at " + std::to_string(c.blockLeft);
    EXPECT_FALSE(p.form.Block(3).Visible()) << what;
    EXPECT_EQ(Text(p.Enemy(c.enemy)), Text(expected)) << what;
    EXPECT_EQ(p.Refreshed("blo3"), c.blocked) << what;
  }
}

// --- Painting and the second enemy -------------------------------------------------------------

TEST(EnemyStep, RepaintsOnlyTheDotsUnderItsNewPlaceAfterErasingTheOldSquare) {
  Playfield p;
  p.PlayerAt({400, 200});
  p.form.Dot(4).SetBounds({214, 205, 8, 8});  // reached by the dot box at (204, 200)
  p.form.Dot(5).SetBounds({196, 205, 8, 8});  // under the old square only: keeps its gap
  p.f.canvas.ops.clear();
  p.form.Timer2Timer();
  EXPECT_EQ(p.f.canvas.ops,
            (std::vector<std::string>{"fill 200,200 15x15 0", "refresh p4", "draw 1/1 204,200"}));
}

TEST(EnemyStep, EnemyTwoRemembersWhereItStartedItsStep) {
  Playfield p(2);
  p.PlayerAt({400, 200});
  p.form.Timer2Timer();
  EXPECT_EQ(p.form.Enemy2PrevX, 200);
  EXPECT_EQ(p.form.Enemy2PrevY, 200);
  EXPECT_EQ(p.form.Enemy2X, 204);
}

TEST(EnemyStep, WithoutTheSecondEnemyItIsNeitherMovedNorDrawnNorRemembered) {
  Playfield p;
  p.form.Enemy2X = 300;
  p.form.Enemy2Y = 300;
  p.form.Enemy2PrevX = p.form.Enemy2PrevY = -7;
  p.PlayerAt({400, 200});
  p.form.Timer2Timer();
  EXPECT_EQ(Text({p.form.Enemy2X, p.form.Enemy2Y}), "300,300");
  EXPECT_EQ(p.form.Enemy2PrevX, -7);
  EXPECT_EQ(p.f.canvas.ops, (std::vector<std::string>{"fill 200,200 15x15 0", "draw 1/1 204,200"}));
}

// Level values are taken as they come: far out, every sum wraps like 32-bit integers instead of
// overflowing.
TEST(EnemyTick, PlacesAtTheEndOfTheIntegerRangeWrap) {
  Playfield p;
  TForm1& form = p.form;
  p.PlayerAt({-100, 200});
  form.Enemy1X = INT32_MAX - 1;  // the distance to the player wraps to a large positive one
  form.HasCroc = 1;
  form.CrocX = 100;
  form.CrocY = INT32_MAX - 2;
  form.CrocEndY = INT32_MAX;
  form.Timer2Timer();
  EXPECT_EQ(form.Enemy1X, INT32_MAX - 5);
  EXPECT_EQ(form.CrocY, INT32_MIN + 2);
}

TEST(EnemyTick, MovesEnemyOneThenEnemyTwoThenTheCrocodileThenTheSnake) {
  Playfield p;
  TForm1& form = p.form;
  p.PlayerAt({400, 300});
  form.HasEnemy2 = 1;
  form.Enemy2X = 100;
  form.Enemy2Y = 300;
  form.HasCroc = 1;
  form.CrocX = 60;
  form.CrocY = 40;
  form.CrocEndY = 1000;
  form.HasSnake = 1;
  form.SnakeX = 500;
  form.SnakeY = 200;
  form.SnakeEndY = -1000;
  form.Timer2Timer();
  std::vector<std::string> draws;
  for (const std::string& op : p.f.canvas.ops) {
    if (op.rfind("draw", 0) == 0) draws.push_back(op);
  }
  EXPECT_EQ(draws, (std::vector<std::string>{"draw 1/1 204,200", "draw 1/1 104,300",
                                             "draw 2/0 60,45", "draw 3/0 500,195"}));
}

}  // namespace
}  // namespace korvalo
