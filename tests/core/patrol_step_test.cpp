// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The crocodile and the snake: wrap, step, frames, the repair of what they walk over, and contact.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/fakes.h"
#include "game/form1.h"

namespace korvalo {
namespace {

using testing::FormFixture;

using testing::Digits;

// Drives Timer2Timer on a form whose objects have been pushed out of reach, then reads the outcome
// from the form's fields and from the list of canvas calls the fake records. A test enables one or
// both movers in a Playfield, sets the few positions it needs and runs one or more ticks. Fields
// show wrapping, contact and lives; the call list shows the order of erase, repair and draw.
// Table-driven tests build a new Playfield for each row, so nothing carries over from one case to
// the next.
std::size_t IndexOf(const std::vector<std::string>& ops, const std::string& op) {
  return static_cast<std::size_t>(std::find(ops.begin(), ops.end(), op) - ops.begin());
}

// The canvas calls from `op` on: what a mover did after enemy 1's step.
std::vector<std::string> From(const std::vector<std::string>& ops, const std::string& op) {
  // An op that never ran gives an empty list, so a non-empty expectation fails.
  return {std::find(ops.begin(), ops.end(), op), ops.end()};
}

enum class Mover { Crocodile, Snake };

const char* Name(Mover m) {
  return m == Mover::Crocodile ? "crocodile" : "snake";
}

// An empty playfield with one enemy far away and the player at (400, 300), its start at
// (450, 60). The crocodile walks at x = 100 from y = 100, the snake at x = 300 from y = 200; their
// thresholds lie far beyond, so neither wraps unless a test says so.
struct Playfield {
  Playfield() {
    // Starts at 5 because shapes 1 to 4 are the border walls, which stay where the form puts them.
    for (int n = 5; n <= TForm1::kWalls; ++n) form.Shape(n).SetBounds({2000 + 30 * n, 2000, 8, 8});
    for (int n = 1; n <= TForm1::kDots; ++n) form.Dot(n).SetBounds({3000 + 30 * n, 3000, 8, 8});
    for (int n = 1; n <= TForm1::kBlocks; ++n)
      form.Block(n).SetBounds({2000 + 30 * n, 2500, 25, 25});
    form.Image1.SetBounds({4000, 4000, 17, 17});
    form.Image2.SetBounds({4100, 4000, 17, 17});
    form.Panel2.SetVisible(false);
    form.Enemy1X = form.Enemy1Y = 5000;
    // A contact sends the mover to this row, so by default it ends up far away from the player.
    form.Enemy1StartY = 5000;
    form.PlayerX = 400;
    form.PlayerY = 300;
    form.PlayerStartX = 450;
    form.PlayerStartY = 60;
    form.Lives = 4;
    form.CrocX = 100;
    form.CrocY = 100;
    form.CrocStartY = 20;
    form.CrocEndY = 10000;
    form.SnakeX = 300;
    form.SnakeY = 200;
    form.SnakeStartY = 320;
    form.SnakeEndY = -10000;
    f.canvas.ops.clear();
  }

  // Only the movers given take part in the tick.
  void Enable(std::initializer_list<Mover> movers) {
    // The conditional yields the field itself, not a copy, so the assignment reaches the form.
    for (Mover m : movers) (m == Mover::Crocodile ? form.HasCroc : form.HasSnake) = 1;
  }
  std::int32_t& Y(Mover m) { return m == Mover::Crocodile ? form.CrocY : form.SnakeY; }
  std::int32_t& EndY(Mover m) { return m == Mover::Crocodile ? form.CrocEndY : form.SnakeEndY; }
  std::int32_t& StartY(Mover m) {
    return m == Mover::Crocodile ? form.CrocStartY : form.SnakeStartY;
  }
  std::vector<std::string> Refreshes() const {
    std::vector<std::string> names;
    for (const std::string& op : f.canvas.ops) {
      // Searching backwards from position 0 can match only at the start, which makes this a prefix
      // test. The prefix is eight characters long, so substr(8) leaves the control's name.
      if (op.rfind("refresh ", 0) == 0) names.push_back(op.substr(8));
    }
    return names;
  }

  // Must stay declared before `form`, which binds to a member of it: members are initialised in
  // declaration order.
  FormFixture f;
  TForm1& form = f.form;
};

// --- Walking and wrapping --------------------------------------------------------------------

struct WalkCase {
  Mover mover;
  std::int32_t y, endY, startY;
  std::vector<std::int32_t> drawnAt;  // the rows of the next ticks
};

// The crocodile wraps when it is at or below its end before a step, the snake when it is above
// its end; the wrap comes first, so neither is ever drawn on its wrap row itself.
TEST(PatrolStep, WrapsBeforeItStepsAndIsNeverDrawnOnItsWrapRow) {
  // In the first row 90 and 95 are less than the end, 100, and step to 95 and 100; then 100 wraps
  // to 20 and steps to 25 within one tick. From 99 the crocodile steps past the end to 104 and
  // wraps a tick later. The snake standing exactly on its end, 100, still steps to 95 and wraps on
  // the next tick, to 300 and then 295.
  for (const WalkCase& c : {
           WalkCase{Mover::Crocodile, 90, 100, 20, {95, 100, 25, 30}},
           WalkCase{Mover::Crocodile, 100, 100, 20, {25}},
           WalkCase{Mover::Crocodile, 99, 100, 20, {104, 25}},
           WalkCase{Mover::Snake, 110, 100, 300, {105, 100, 95, 295, 290}},
           WalkCase{Mover::Snake, 100, 100, 300, {95, 295}},
           WalkCase{Mover::Snake, 99, 100, 300, {295}},
           // Wrap values past the end: the mover wraps every tick and stays on one spot.
           WalkCase{Mover::Crocodile, 200, 100, 100, {105, 105, 105}},
       }) {
    Playfield p;
    p.Enable({c.mover});
    p.Y(c.mover) = c.y;
    p.EndY(c.mover) = c.endY;
    p.StartY(c.mover) = c.startY;
    std::vector<std::int32_t> drawn;
    for (std::size_t i = 0; i < c.drawnAt.size(); ++i) {
      p.form.Timer2Timer();
      drawn.push_back(p.Y(c.mover));
    }
    EXPECT_EQ(drawn, c.drawnAt) << Name(c.mover) << " from " << c.y;
  }
}

// The frame number lives in the image list's tag, so a case presets the tag and expects the first
// draw to use that frame before it advances.
struct FrameCase {
  Mover mover;
  std::int32_t tagAtStart;
  std::vector<std::string> draws;
};

// The frame is kept with the image list across levels: a crocodile may start a level on frame 1.
TEST(PatrolStep, DrawsItsFramesInTurnFromTheFrameItWasLeftOn) {
  for (const FrameCase& c : {
           FrameCase{
               Mover::Crocodile, 0, {"draw 2/0 100,105", "draw 2/1 100,110", "draw 2/0 100,115"}},
           FrameCase{Mover::Crocodile, 1, {"draw 2/1 100,105", "draw 2/0 100,110"}},
           FrameCase{
               Mover::Snake,
               0,
               {"draw 3/0 300,195", "draw 3/1 300,190", "draw 3/2 300,185", "draw 3/0 300,180"}},
           FrameCase{Mover::Snake, 2, {"draw 3/2 300,195", "draw 3/0 300,190"}},
       }) {
    Playfield p;
    p.Enable({c.mover});
    (c.mover == Mover::Crocodile ? p.form.ImageList2Tag : p.form.ImageList3Tag) = c.tagAtStart;
    std::vector<std::string> draws;
    for (std::size_t i = 0; i < c.draws.size(); ++i) {
      // Cleared for each tick, otherwise the scan below would collect earlier draws again.
      p.f.canvas.ops.clear();
      p.form.Timer2Timer();
      for (const std::string& op : p.f.canvas.ops) {
        if (op.rfind("draw 2", 0) == 0 || op.rfind("draw 3", 0) == 0) draws.push_back(op);
      }
    }
    EXPECT_EQ(draws, c.draws) << Name(c.mover) << " from frame " << c.tagAtStart;
  }
}

// --- Repairs ---------------------------------------------------------------------------------

TEST(PatrolStep, ErasesThenRepairsDotsPadsAndWallsInEachMoversOrder) {
  // Both movers repair walls last, but the crocodile takes dots before pads and the snake pads
  // before dots.
  struct OrderCase {
    Mover mover;
    std::vector<std::string> refreshes;
  };
  for (const OrderCase& c : {OrderCase{Mover::Crocodile, {"p2", "Image1", "Shape9"}},
                             OrderCase{Mover::Snake, {"Image1", "p2", "Shape9"}}}) {
    Playfield p;
    p.Enable({c.mover});
    // One shared corner puts dot, pad and wall into the repair box together: (105, 120) lies
    // inside the crocodile's [101, 124) x [98, 183), and (302, 220) inside the snake's [301, 310)
    // x [198, 250).
    const Rect under = c.mover == Mover::Crocodile ? Rect{105, 120, 8, 8} : Rect{302, 220, 8, 8};
    p.form.Dot(2).SetBounds(under);
    p.form.Dot(2).SetVisible(false);  // hidden controls are tested too
    p.form.Image1.SetBounds({under.Left, under.Top, 17, 17});
    p.form.Shape(9).SetBounds({under.Left, under.Top, 20, 20});
    p.f.canvas.ops.clear();
    p.form.Timer2Timer();
    EXPECT_EQ(p.Refreshes(), c.refreshes) << Name(c.mover);
    const std::string erase =
        c.mover == Mover::Crocodile ? "fill 100,100 24x83 0" : "fill 300,200 10x50 0";
    // IndexOf returns the list's size for an absent call, so a missing erase fails here; a missing
    // Shape9 is caught by the comparison above.
    EXPECT_LT(IndexOf(p.f.canvas.ops, erase), IndexOf(p.f.canvas.ops, "refresh Shape9"))
        << "erased at its place before the repairs";
    EXPECT_EQ(p.Y(c.mover), c.mover == Mover::Crocodile ? 105 : 195) << "walls do not stop it";
  }
}

struct RepairCase {
  Mover mover;
  Rect wall;
  bool repaired;
};

// The repair box at the place before the move: [X + 1, X + W) x [Y - 2, Y + H).
TEST(PatrolStep, RepairsWhatTouchesItsRepairBoxAndNothingBeyond) {
  // A wall at 92 ends at 102 and passes column 101; one at 91 ends at 101 and misses. The rows
  // also prove that the box belongs to the place before the move: a wall at top 183 would lie
  // inside the crocodile's box after its step, [103, 188), yet must not be repaired.
  for (const RepairCase& c : {
           // Crocodile at (100, 100), 24 x 83: [101, 124) x [98, 183).
           RepairCase{Mover::Crocodile, {92, 120, 10, 10}, true},
           RepairCase{Mover::Crocodile, {91, 120, 10, 10}, false},
           RepairCase{Mover::Crocodile, {123, 120, 10, 10}, true},
           RepairCase{Mover::Crocodile, {124, 120, 10, 10}, false},
           RepairCase{Mover::Crocodile, {105, 89, 10, 10}, true},
           RepairCase{Mover::Crocodile, {105, 88, 10, 10}, false},
           RepairCase{Mover::Crocodile, {105, 182, 10, 10}, true},
           RepairCase{Mover::Crocodile, {105, 183, 10, 10}, false},
           // Snake at (300, 200), 10 x 50: [301, 310) x [198, 250).
           RepairCase{Mover::Snake, {309, 220, 10, 10}, true},
           RepairCase{Mover::Snake, {310, 220, 10, 10}, false},
           RepairCase{Mover::Snake, {291, 220, 10, 10}, false},
           RepairCase{Mover::Snake, {302, 249, 10, 10}, true},
           RepairCase{Mover::Snake, {302, 250, 10, 10}, false},
           RepairCase{Mover::Snake, {302, 189, 10, 10}, true},
       }) {
    Playfield p;
    p.Enable({c.mover});
    p.form.Shape(12).SetBounds(c.wall);
    p.f.canvas.ops.clear();
    p.form.Timer2Timer();
    EXPECT_EQ(!p.Refreshes().empty(), c.repaired)
        << Name(c.mover) << " and a wall at " << c.wall.Left << "," << c.wall.Top;
  }
}

// --- Contact ---------------------------------------------------------------------------------

struct ContactCase {
  Mover mover;
  std::int32_t playerX, playerY;
  bool touches;
};

// The player's box [PX + 1, PX + 12) x [PY - 2, PY + 12) against the mover's [X - 1, X + W) x
// [Y - 1, Y + H) at its new place.
TEST(PatrolStep, TouchesThePlayerOnePixelInsideTheBoxesAndNotOneOutside) {
  // At x = 122 the player's box starts at 123, the last column of [99, 124), and touches; at 123
  // it starts at 124 and misses. On the other side x = 88 gives [89, 100), which still covers
  // column 99, while x = 87 ends at 99.
  for (const ContactCase& c : {
           // Crocodile moves to (100, 105): [99, 124) x [104, 188).
           ContactCase{Mover::Crocodile, 122, 140, true},
           ContactCase{Mover::Crocodile, 123, 140, false},
           ContactCase{Mover::Crocodile, 88, 140, true},
           ContactCase{Mover::Crocodile, 87, 140, false},
           ContactCase{Mover::Crocodile, 105, 189, true},
           ContactCase{Mover::Crocodile, 105, 190, false},
           ContactCase{Mover::Crocodile, 105, 93, true},
           ContactCase{Mover::Crocodile, 105, 92, false},
           // Snake moves to (300, 195): [299, 310) x [194, 245).
           ContactCase{Mover::Snake, 308, 220, true},
           ContactCase{Mover::Snake, 309, 220, false},
           ContactCase{Mover::Snake, 288, 220, true},
           ContactCase{Mover::Snake, 287, 220, false},
           ContactCase{Mover::Snake, 302, 246, true},
           ContactCase{Mover::Snake, 302, 247, false},
           ContactCase{Mover::Snake, 302, 183, true},
           ContactCase{Mover::Snake, 302, 182, false},
       }) {
    Playfield p;
    p.Enable({c.mover});
    p.form.PlayerX = c.playerX;
    p.form.PlayerY = c.playerY;
    p.form.Timer2Timer();
    EXPECT_EQ(p.form.Lives, c.touches ? 3 : 4)
        << Name(c.mover) << " and the player at " << c.playerX << "," << c.playerY;
  }
}

TEST(PatrolStep, AContactErasesBothSendsThePlayerHomeAndTheMoverToEnemyOnesStartRow) {
  Playfield p;
  TForm1& form = p.form;
  p.Enable({Mover::Crocodile});
  form.PlayerX = 105;
  form.PlayerY = 140;
  form.PlayerDX = 7;
  form.PlayerDY = -7;
  // Differs from the crocodile's own start row, 20, so the check for 70 below tells the two apart.
  form.Enemy1StartY = 70;
  p.f.canvas.ops.clear();
  form.Timer2Timer();
  // `From` drops what the tick recorded before the crocodile's turn, so the exact comparison
  // starts with its erase.
  EXPECT_EQ(From(p.f.canvas.ops, "fill 100,100 24x83 0"),
            (std::vector<std::string>{"fill 100,100 24x83 0", "draw 2/0 100,105",
                                      "fill 100,105 24x83 0", "fill 105,140 15x15 0",
                                      "changed LED1", "changed LED2", "changed LED3"}))
      << "the mover vanishes at its new place; the player is not drawn here";
  EXPECT_EQ(form.CrocY, 70);
  EXPECT_EQ(form.CrocX, 100);
  EXPECT_EQ(form.PlayerX, 450);
  EXPECT_EQ(form.PlayerY, 60);
  EXPECT_EQ(form.PlayerDX, 0);
  EXPECT_EQ(form.PlayerDY, 0);
  EXPECT_EQ(Digits(form.LivesRow), "003");
}

struct AfterContactCase {
  std::int32_t enemy1StartY;
  std::int32_t drawnAt;
};

// The crocodile's end is 120 and its own start 20. Sent to 150 it is already past the end, so the
// next tick wraps it to 20 and steps to 25; sent to 50 it just steps to 55.
TEST(PatrolStep, AfterAContactTheNextStepWrapsFromEnemyOnesStartRow) {
  for (const AfterContactCase& c : {AfterContactCase{150, 25}, AfterContactCase{50, 55}}) {
    Playfield p;
    p.Enable({Mover::Crocodile});
    p.form.CrocEndY = 120;
    p.form.Enemy1StartY = c.enemy1StartY;
    p.form.PlayerX = 105;
    p.form.PlayerY = 140;
    p.form.Timer2Timer();
    // Fatal on failure, because the second tick proves nothing unless the contact put the
    // crocodile on this row.
    ASSERT_EQ(p.form.CrocY, c.enemy1StartY);
    p.form.Timer2Timer();
    EXPECT_EQ(p.form.CrocY, c.drawnAt) << "from " << c.enemy1StartY;
  }
}

// Relies on the crocodile going first. Its contact moves the player to (450, 60), whose box is
// [451, 462) x [58, 72); the snake then steps to row 45 and covers [449, 460) x [44, 95), so it
// hits too.
TEST(PatrolStep, CrocodileAndSnakeCanEachCostALifeInTheSameTick) {
  Playfield p;
  p.Enable({Mover::Crocodile, Mover::Snake});
  p.form.PlayerX = 105;  // under the crocodile
  p.form.PlayerY = 140;
  p.form.SnakeX = 450;  // waiting at the player's start
  p.form.SnakeY = 50;
  p.form.Timer2Timer();
  EXPECT_EQ(p.form.Lives, 2);
  EXPECT_EQ(Digits(p.form.LivesRow), "002");
}

TEST(PatrolStep, TheGameEndsOnlyWhenTheLivesDropBelowZero) {
  for (std::int32_t livesBefore : {1, 0}) {
    Playfield p;
    p.Enable({Mover::Snake});
    p.form.Lives = livesBefore;
    // Preset to 5, a value neither outcome would write: "005" proves the row was left alone, "000"
    // that it was rewritten for the last life.
    ShowDigits(p.form.LivesRow, 5);
    p.form.PlayerX = 302;
    p.form.PlayerY = 220;
    p.form.Timer2Timer();
    const bool over = livesBefore == 0;
    EXPECT_EQ(p.f.host.shown.size(), over ? 1u : 0u) << livesBefore;
    EXPECT_EQ(Digits(p.form.LivesRow), over ? "005" : "000") << livesBefore;
  }
}

TEST(PatrolStep, TheLastLifeEndsTheGameAndTheSnakeStillStepsAfterwards) {
  Playfield p;
  TForm1& form = p.form;
  p.Enable({Mover::Crocodile, Mover::Snake});
  form.Lives = 0;
  ShowDigits(form.LivesRow, 0);
  ShowDigits(form.LevelRow, 4);
  // Switched on first, so that finding it off afterwards shows the game over stopped it. Stopping
  // the timer does not cut short the handler already running, hence the snake's step.
  form.Timer2.SetEnabled(true);
  form.PlayerX = 105;
  form.PlayerY = 140;
  p.f.canvas.ops.clear();
  form.Timer2Timer();
  EXPECT_EQ(form.Lives, -1);
  EXPECT_EQ(Digits(form.LevelRow), "00");
  EXPECT_EQ(Digits(form.LivesRow), "000") << "the lives row keeps what it showed";
  EXPECT_EQ(p.f.host.shown.size(), 1u) << "the high-score offer";
  EXPECT_FALSE(form.Timer2.Enabled());
  const auto& ops = p.f.canvas.ops;
  EXPECT_LT(IndexOf(ops, "changed leb1"), IndexOf(ops, "changed Panel2"));
  EXPECT_LT(IndexOf(ops, "changed Panel2"), IndexOf(ops, "draw 3/0 300,195"))
      << "the snake's step follows the offer";
  EXPECT_EQ(form.SnakeY, 195);
}

}  // namespace
}  // namespace korvalo
