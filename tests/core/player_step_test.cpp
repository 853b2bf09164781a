// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The player's tick: trap flash, leaving the window, the step and every collision in its order.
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

// Runs Timer1Timer on a nearly bare form and checks what one tick does to the player and to
// whatever it meets. The tick is a fixed chain: each collision test sees the position the earlier
// ones left, so many cases place one object at the stepped position, (207, 200), and another at
// the player's start, (100, 250). Results are read from lives, score and positions, and from the
// recorded canvas calls where order matters. The fake host supplies the time of day that seeds the
// random draw, and it records message boxes and close requests.
bool Has(const std::vector<std::string>& ops, const std::string& op) {
  return std::find(ops.begin(), ops.end(), op) != ops.end();
}

// Where an op stands among the canvas calls; past the end when it is absent.
std::size_t IndexOf(const std::vector<std::string>& ops, const std::string& op) {
  return static_cast<std::size_t>(std::find(ops.begin(), ops.end(), op) - ops.begin());
}

// A time of day whose one draw after re-seeding gives `value` out of 0..4.
std::uint32_t TimeDrawing(std::int32_t value) {
  // Tries seeds upwards from 0 and returns the first that fits. The loop has no upper limit, so
  // `value` must be one that Random(5) can give. It works because the same time of day always
  // leads to the same draw.
  for (std::uint32_t t = 0;; ++t) {
    RandomSource r;
    r.Randomize(t);
    if (r.Random(5) == value) return t;
  }
}

// The player's step to the right in one tick; the stepped position and most placements below are
// derived from it.
constexpr std::int32_t kStepX = 7;

// A playfield with nothing on it but the border walls: the placed walls, trap, enemy and dots far
// away, tf2 and the pickup hidden. The player stands at (200, 200) with four lives and steps
// right; its start lies at (100, 250), enemy 1's at (400, 60).
struct Playfield {
  Playfield() {
    for (int n = 5; n <= TForm1::kWalls; ++n) form.Shape(n).SetBounds({2000 + 30 * n, 2000, 8, 8});
    for (int n = 1; n <= TForm1::kDots; ++n) form.Dot(n).SetBounds({3000 + 30 * n, 3000, 8, 8});
    form.tf.SetBounds({4000, 4000, 25, 25});
    form.tf2.SetVisible(false);
    form.l.SetVisible(false);
    form.Panel2.SetVisible(false);
    form.Enemy1X = form.Enemy1Y = 5000;
    form.Enemy1StartX = 400;
    form.Enemy1StartY = 60;
    form.PlayerX = form.PlayerY = 200;
    form.PlayerStartX = 100;
    form.PlayerStartY = 250;
    form.PlayerDX = kStepX;
    form.Lives = 4;
    // A draw of 0 keeps the trap from turning red, so a test that wants the flash must set its own
    // time.
    f.host.timeOfDay = TimeDrawing(0);
    f.canvas.ops.clear();
  }

  FormFixture f;
  TForm1& form = f.form;
};

// Where the player stands after the first tick's step.
constexpr std::int32_t kSteppedX = 200 + kStepX;
constexpr std::int32_t kSteppedY = 200;

// `p` has to come first, since the two references bind into it. They let the tests name the form
// and the fixture directly.
struct PlayerTick : ::testing::Test {
  Playfield p;
  FormFixture& f = p.f;
  TForm1& form = p.form;
};

// --- Collision offsets -----------------------------------------------------------------------

// Each kind of thing the player can run into, placed by its top-left corner.
struct Target {
  // Bundles how to put an object on the field with how to recognise a hit afterwards, so one table
  // can cover different kinds of things. Both members are plain function pointers, so the lambdas
  // below cannot capture anything and work through the form they are given.
  const char* name;
  void (*place)(TForm1&, std::int32_t x, std::int32_t y);
  // Whether the test fired, seen from a tick that started with 4 lives, score 0 at (200, 200).
  bool (*fired)(const TForm1&);
};

const Target kEnemy1{"enemy 1",
                     [](TForm1& f, std::int32_t x, std::int32_t y) {
                       f.Enemy1X = x;
                       f.Enemy1Y = y;
                     },
                     [](const TForm1& f) { return f.Lives == 3; }};
const Target kEnemy2{"enemy 2",
                     [](TForm1& f, std::int32_t x, std::int32_t y) {
                       f.HasEnemy2 = 1;
                       f.Enemy2X = x;
                       f.Enemy2Y = y;
                       // The enemy's home is moved far off, so that after a contact it does not
                       // reappear near the player.
                       f.Enemy2StartX = f.Enemy2StartY = 5000;
                     },
                     [](const TForm1& f) { return f.Lives == 3; }};
const Target kTrap{"tf",
                   [](TForm1& f, std::int32_t x, std::int32_t y) {
                     f.tf.SetBounds({x, y, 25, 25});
                   },
                   [](const TForm1& f) { return f.Lives == 3; }};
const Target kTrap2{"tf2",
                    [](TForm1& f, std::int32_t x, std::int32_t y) {
                      f.tf2.SetBounds({x, y, 25, 25});
                      // tf2 takes part only while shown, and Playfield hides it.
                      f.tf2.SetVisible(true);
                    },
                    [](const TForm1& f) { return f.Lives == 3; }};
const Target kExtraLife{"l",
                        [](TForm1& f, std::int32_t x, std::int32_t y) {
                          f.l.SetBounds({x, y, 15, 15});
                          f.l.SetVisible(true);
                        },
                        [](const TForm1& f) { return f.Lives == 5; }};
// A wall costs no life; the hit shows as an undone step, with PlayerX back at 200 instead of 207.
const Target kWall{"wall 20x20",
                   [](TForm1& f, std::int32_t x, std::int32_t y) {
                     f.Shape(5).SetBounds({x, y, 20, 20});
                   },
                   [](const TForm1& f) { return f.PlayerX == 200; }};
const Target kDot{"dot",
                  [](TForm1& f, std::int32_t x, std::int32_t y) {
                    f.Dot(1).SetBounds({x, y, 8, 8});
                  },
                  [](const TForm1& f) { return f.Score == 10; }};

// `target` is a reference, which is fine because the targets are constants that live as long as
// the program.
struct OffsetCase {
  const Target& target;
  std::int32_t dx, dy;  // the target's corner relative to the stepped player
  bool fires;
};

// A negative offset has to allow for the target's own size. A trap at -26 is 25 wide and ends at
// PX - 1, just past the box's left edge PX - 2, so it fires; at -27 it ends on that edge and does
// not. Likewise a 20-pixel wall at -16 ends at PX + 4, beyond PX + 3, and at -17 it misses.
TEST_F(PlayerTick, EachTestFiresOnePixelInsideItsBoxAndNotOnePixelOutside) {
  for (const OffsetCase& c : {
           // Enemies: EnemyX - PX and EnemyY - PY within -13 .. 12.
           OffsetCase{kEnemy1, 12, 0, true},
           OffsetCase{kEnemy1, 13, 0, false},
           OffsetCase{kEnemy1, -13, 0, true},
           OffsetCase{kEnemy1, -14, 0, false},
           OffsetCase{kEnemy1, 0, 12, true},
           OffsetCase{kEnemy1, 0, 13, false},
           OffsetCase{kEnemy1, 0, -13, true},
           OffsetCase{kEnemy1, 0, -14, false},
           OffsetCase{kEnemy2, 12, -13, true},
           OffsetCase{kEnemy2, -14, 12, false},
           // Traps (25 x 25): the box [PX - 2, PX + 12) against the trap's own bounds.
           OffsetCase{kTrap, 11, 0, true},
           OffsetCase{kTrap, 12, 0, false},
           OffsetCase{kTrap, -26, 0, true},
           OffsetCase{kTrap, -27, 0, false},
           OffsetCase{kTrap, 0, 11, true},
           OffsetCase{kTrap, 0, 12, false},
           OffsetCase{kTrap, 0, -26, true},
           OffsetCase{kTrap, 0, -27, false},
           OffsetCase{kTrap2, 11, -26, true},
           OffsetCase{kTrap2, -27, 0, false},
           // The extra life (15 x 15): [PX + 1, PX + 12) on both axes.
           OffsetCase{kExtraLife, 11, 0, true},
           OffsetCase{kExtraLife, 12, 0, false},
           OffsetCase{kExtraLife, -13, 0, true},
           OffsetCase{kExtraLife, -14, 0, false},
           OffsetCase{kExtraLife, 0, 11, true},
           OffsetCase{kExtraLife, 0, 12, false},
           OffsetCase{kExtraLife, 0, -13, true},
           OffsetCase{kExtraLife, 0, -14, false},
           // Walls with WallInset 3: [PX + 3, PX + 11) on both axes.
           OffsetCase{kWall, 10, 0, true},
           OffsetCase{kWall, 11, 0, false},
           OffsetCase{kWall, -16, 0, true},
           OffsetCase{kWall, -17, 0, false},
           OffsetCase{kWall, 0, 10, true},
           OffsetCase{kWall, 0, 11, false},
           OffsetCase{kWall, 0, -16, true},
           OffsetCase{kWall, 0, -17, false},
           // Dots (8 x 8): [PX + 1, PX + 12) across, [PY - 2, PY + 12) down.
           OffsetCase{kDot, 11, 0, true},
           OffsetCase{kDot, 12, 0, false},
           OffsetCase{kDot, -6, 0, true},
           OffsetCase{kDot, -7, 0, false},
           OffsetCase{kDot, 0, 11, true},
           OffsetCase{kDot, 0, 12, false},
           OffsetCase{kDot, 0, -9, true},
           OffsetCase{kDot, 0, -10, false},
       }) {
    // A hit changes lives, score and positions, so each row needs a form of its own.
    Playfield fresh;
    c.target.place(fresh.form, kSteppedX + c.dx, kSteppedY + c.dy);
    fresh.form.Timer1Timer();
    EXPECT_EQ(c.target.fired(fresh.form), c.fires)
        << c.target.name << " at " << c.dx << "," << c.dy;
  }
}

TEST_F(PlayerTick, TheWallCheatLetsThePlayerThroughWallsThinnerThanTwentyOnePixels) {
  // The inset moves the left and top edges of the wall box to +30 while the right and bottom stay
  // at +11. A wall then has to start before +11 and end after +30 on both axes. From +10, 20
  // pixels end at +30 and miss, 21 end at +31 and hit; being too thin on one axis is enough to let
  // the player through.
  form.WallInset = 30;
  form.Shape(5).SetBounds({kSteppedX + 10, kSteppedY + 10, 20, 21});
  form.Shape(6).SetBounds({kSteppedX + 10, kSteppedY + 10, 21, 20});
  form.Timer1Timer();
  EXPECT_EQ(form.PlayerX, kSteppedX);

  // The second tick steps to 214, so the wall is placed relative to that. Shapes 5 and 6 are still
  // at 217 and end at or before 238, short of 214 + 30, and stay harmless.
  form.Shape(7).SetBounds({kSteppedX + kStepX + 10, kSteppedY + 10, 21, 21});
  form.Timer1Timer();
  EXPECT_EQ(form.PlayerX, kSteppedX) << "a 21 x 21 wall still stops it";
}

// --- Walls -----------------------------------------------------------------------------------

TEST_F(PlayerTick, ADiagonalStepIntoAWallDoesNotSlideAndPressesOnEveryTick) {
  form.PlayerDY = kStepX;  // down and right
  // A wall reached only by the step to the right; the step down alone would be free.
  form.Shape(5).SetBounds({kSteppedX + 10, 100, 20, 300});
  // Both coordinates go back to 200 although the downward part was free. Since the step is kept,
  // the next tick runs into the wall again and refreshes it again.
  for (int tick = 0; tick < 3; ++tick) {
    f.canvas.ops.clear();
    form.Timer1Timer();
    EXPECT_EQ(form.PlayerX, 200);
    EXPECT_EQ(form.PlayerY, 200);
    EXPECT_TRUE(Has(f.canvas.ops, "refresh Shape5")) << "tick " << tick;
  }
  EXPECT_EQ(form.PlayerDX, kStepX) << "the step stays in force";
  EXPECT_EQ(form.PlayerDY, kStepX);
}

// Walls are tested in number order. The stepped box covers columns 210 to 217, so shape 5 at 217
// stops the player and puts it back at 200, where the box covers 203 to 210. Shape 6 at 212 would
// have touched the stepped box but misses this one; shape 7 at 210 touches it.
TEST_F(PlayerTick, WallsAfterAHitAreTestedAtTheRestoredPlace) {
  form.Shape(5).SetBounds({kSteppedX + 10, 150, 20, 100});  // stops the step
  form.Shape(6).SetBounds({kSteppedX + 5, 150, 20, 100});   // touches the stepped place only
  form.Shape(7).SetBounds({200 + 10, 150, 20, 100});        // touches the restored place
  form.Timer1Timer();
  EXPECT_TRUE(Has(f.canvas.ops, "refresh Shape5"));
  EXPECT_FALSE(Has(f.canvas.ops, "refresh Shape6"));
  EXPECT_TRUE(Has(f.canvas.ops, "refresh Shape7"));
}

// The whole list is compared, so an additional canvas call in a plain step would fail this test.
TEST_F(PlayerTick, ErasesTheOldSquareStepsAndDrawsWithoutRepaintingAnything) {
  form.Timer1Timer();
  EXPECT_EQ(f.canvas.ops, (std::vector<std::string>{"fill 200,200 15x15 0", "draw 1/0 207,200"}));
  EXPECT_EQ(form.PlayerPrevX, 200);
  EXPECT_EQ(form.PlayerX, 207);
}

TEST_F(PlayerTick, BlocksDoNotStopThePlayer) {
  form.Block(1).SetBounds({kSteppedX, kSteppedY, 25, 25});
  form.Timer1Timer();
  EXPECT_EQ(form.PlayerX, kSteppedX);
}

// --- Lives -----------------------------------------------------------------------------------

TEST_F(PlayerTick, EnemyOneCatchingThePlayerSendsBothHomeAndCostsALife) {
  // The enemy stands at 212 and the player at 207, so the two erases in the expected list can be
  // told apart: the enemy's square goes first, then the player's.
  form.Enemy1X = kSteppedX + 5;
  form.Enemy1Y = kSteppedY;
  form.Timer1Timer();
  EXPECT_EQ(f.canvas.ops, (std::vector<std::string>{"fill 200,200 15x15 0", "fill 212,200 15x15 0",
                                                    "fill 207,200 15x15 0", "changed LED1",
                                                    "changed LED2", "changed LED3"}))
      << "enemy and player erased, the lives row rewritten, the player not drawn";
  EXPECT_EQ(form.Enemy1X, 400);
  EXPECT_EQ(form.Enemy1Y, 60);
  EXPECT_EQ(form.PlayerX, 100);
  EXPECT_EQ(form.PlayerY, 250);
  EXPECT_EQ(form.PlayerDX, 0);
  EXPECT_EQ(Digits(form.LivesRow), "003");

  // The contact also cleared the step, so the next tick draws the player exactly on its start.
  f.canvas.ops.clear();
  form.Timer1Timer();
  EXPECT_TRUE(Has(f.canvas.ops, "draw 1/0 100,250")) << "the next tick draws it at its start";
}

// An enemy contact sends home the enemy that made it, unlike the trap, which also moves enemy 1.
TEST_F(PlayerTick, EnemyTwoGoesHomeWhileEnemyOneKeepsItsPlace) {
  form.Enemy1X = 300;
  form.Enemy1Y = 300;
  form.HasEnemy2 = 1;
  form.Enemy2X = kSteppedX;
  form.Enemy2Y = kSteppedY;
  form.Enemy2StartX = 450;
  form.Enemy2StartY = 70;
  form.Timer1Timer();
  EXPECT_EQ(form.Lives, 3);
  EXPECT_EQ(form.Enemy2X, 450);
  EXPECT_EQ(form.Enemy2Y, 70);
  EXPECT_EQ(form.Enemy1X, 300);
  EXPECT_EQ(form.Enemy1Y, 300);
  EXPECT_EQ(form.PlayerX, 100);
}

TEST_F(PlayerTick, WithoutTheSecondEnemyItsPlaceIsHarmless) {
  form.Enemy2X = kSteppedX;
  form.Enemy2Y = kSteppedY;
  form.Timer1Timer();
  EXPECT_EQ(form.Lives, 4);
}

// Enemy 1 moves the player to (100, 250) and takes the first life. Enemy 2 is tested next, finds
// the player there and takes the second. The dot test comes later still, so the dot at the start
// is eaten in the same tick.
TEST_F(PlayerTick, ALostLifeLeavesTheLaterTestsAtTheStart) {
  // Enemy 1 catches the player; enemy 2 waits at the player's start and a dot lies there.
  form.Enemy1X = kSteppedX;
  form.Enemy1Y = kSteppedY;
  form.HasEnemy2 = 1;
  form.Enemy2X = 100;
  form.Enemy2Y = 250;
  form.Enemy2StartX = 450;
  form.Enemy2StartY = 70;
  form.Dot(3).SetBounds({100, 250, 8, 8});
  form.Timer1Timer();
  EXPECT_EQ(form.Lives, 2) << "two lives in one tick";
  EXPECT_EQ(Digits(form.LivesRow), "002");
  EXPECT_FALSE(form.Dot(3).Visible()) << "the dot at the start is eaten at once";
  EXPECT_EQ(form.Score, 10);
}

// A hazard found at the stepped place sends the player to its start; every later test then looks
// there, so a hazard waiting at the start costs a second life in the same tick, while one that
// comes earlier in the tick's order does not.
TEST(PlayerTickOrder, EachTestSeesThePlaceTheEarlierTestsLeft) {
  struct Chain {
    const Target& first;   // at the stepped place
    const Target& second;  // at the player's start
    std::int32_t livesAfter;
  };
  // The results fix the order enemy 1, enemy 2, tf, tf2, l. Enemy 1 then enemy 2 gives 4 - 1 - 1 =
  // 2, but enemy 2 then enemy 1 gives 3, because enemy 1's test has already passed when the player
  // reaches the start. tf2 then the extra life gives 4 - 1 + 1 = 4.
  for (const Chain& c :
       {Chain{kEnemy1, kEnemy2, 2}, Chain{kEnemy2, kEnemy1, 3}, Chain{kEnemy2, kTrap, 2},
        Chain{kTrap, kEnemy2, 3}, Chain{kTrap, kTrap2, 2}, Chain{kTrap2, kTrap, 3},
        Chain{kTrap2, kExtraLife, 4}, Chain{kExtraLife, kTrap2, 5}}) {
    Playfield t;
    c.first.place(t.form, kSteppedX, kSteppedY);
    c.second.place(t.form, 100, 250);
    // An enemy sent home must not land on the player's start.
    t.form.Enemy2StartX = t.form.Enemy2StartY = 5000;
    t.form.Timer1Timer();
    EXPECT_EQ(t.form.Lives, c.livesAfter) << c.first.name << " then " << c.second.name;
  }
}

TEST_F(PlayerTick, TheTrapCountsWhileHiddenAndSendsEnemyOneHome) {
  form.tf.SetVisible(false);
  form.tf.SetBounds({kSteppedX, kSteppedY, 25, 25});
  form.Enemy1X = 300;
  f.canvas.ops.clear();
  form.Timer1Timer();
  EXPECT_EQ(form.Lives, 3);
  EXPECT_EQ(form.Enemy1X, 400);
  EXPECT_EQ(form.PlayerX, 100);
  // Index 0 is the erase before the step. An erased enemy would appear at index 1, as it does when
  // enemy 1 makes the contact.
  EXPECT_EQ(f.canvas.ops[1], "fill 207,200 15x15 0") << "only the player's square is erased";
}

TEST_F(PlayerTick, TheSecondTrapCountsOnlyWhileShown) {
  form.tf2.SetBounds({kSteppedX, kSteppedY, 25, 25});
  form.Timer1Timer();
  EXPECT_EQ(form.Lives, 4);
}

TEST_F(PlayerTick, TheExtraLifeRaisesTheLivesHidesThePickupAndSkipsTheDrawing) {
  form.l.SetBounds({kSteppedX, kSteppedY, 15, 15});
  form.l.SetVisible(true);
  f.canvas.ops.clear();
  form.Timer1Timer();
  EXPECT_EQ(form.Lives, 5);
  EXPECT_FALSE(form.l.Visible());
  EXPECT_EQ(Digits(form.LivesRow), "005");
  EXPECT_EQ(form.PlayerX, kSteppedX) << "the player stays where it stepped";
  // rfind from position 0 looks just at the start of the op, so this rejects a draw from any image
  // list.
  for (const std::string& op : f.canvas.ops)
    EXPECT_EQ(op.rfind("draw", 0), std::string::npos) << op;
}

struct EndCase {
  const char* hazard;
  std::int32_t livesBefore;
  bool gameOver;
};

// An enemy ends the game when the lives drop below 0, a trap when they reach 0.
TEST_F(PlayerTick, EnemiesEndTheGameBelowZeroLivesAndTrapsAtZero) {
  // An enemy with 1 life left leaves 0 and play goes on; with 0 it leaves -1 and the game ends. A
  // trap with 2 leaves 1 and play goes on, while with 1 it reaches 0 and ends the game at once.
  for (const EndCase& c : {EndCase{"enemy", 1, false}, EndCase{"enemy", 0, true},
                           EndCase{"trap", 2, false}, EndCase{"trap", 1, true}}) {
    Playfield t;
    TForm1& form = t.form;
    form.Lives = c.livesBefore;
    // Shows the count from before the hit. At game over the row is not rewritten, so a trap with 1
    // life leaves Lives at 0 while the row still reads "001".
    ShowDigits(form.LivesRow, c.livesBefore);
    ShowDigits(form.LevelRow, 7);
    form.Timer1.SetEnabled(true);
    if (std::string(c.hazard) == "enemy") {
      form.Enemy1X = kSteppedX;
      form.Enemy1Y = kSteppedY;
    } else {
      form.tf.SetBounds({kSteppedX, kSteppedY, 25, 25});
    }
    form.Timer1Timer();
    const std::string what = std::string(c.hazard) + " with " + std::to_string(c.livesBefore);
    EXPECT_EQ(form.Lives, c.livesBefore - 1) << what;
    EXPECT_EQ(t.f.host.shown.size(), c.gameOver ? 1u : 0u) << what << ": the high-score offer";
    EXPECT_EQ(form.Timer1.Enabled(), !c.gameOver) << what;
    EXPECT_EQ(Digits(form.LevelRow), c.gameOver ? "00" : "07") << what;
    const std::string livesShown =
        "00" + std::to_string(c.gameOver ? c.livesBefore : c.livesBefore - 1);
    EXPECT_EQ(Digits(form.LivesRow), livesShown) << what << ": the lives row keeps its value";
  }
}

TEST_F(PlayerTick, TheTickGoesOnAfterTheGameOverHandOff) {
  form.Lives = 0;
  form.Enemy1X = kSteppedX;
  form.Enemy1Y = kSteppedY;
  form.Dot(2).SetBounds({100, 250, 8, 8});  // at the player's start
  // Tells the possible orders apart: 10 means cleared and then the dot, 510 would mean never
  // cleared, and 0 would mean the dot was counted before the clearing.
  form.Score = 500;
  f.canvas.ops.clear();
  form.Timer1Timer();
  const auto& ops = f.canvas.ops;
  ASSERT_EQ(f.host.shown.size(), 1u);
  EXPECT_LT(IndexOf(ops, "changed leb2"), IndexOf(ops, "changed leb1")) << "leb2, then leb1";
  EXPECT_LT(IndexOf(ops, "changed leb1"), IndexOf(ops, "changed Panel2"))
      << "then the offer, which covers the playfield";
  EXPECT_EQ(form.Score, 10) << "the offer cleared the score; the dot at the start came after it";
  EXPECT_FALSE(form.Dot(2).Visible());
}

// --- The trap flash ----------------------------------------------------------------------------

TEST_F(PlayerTick, ARedDrawShowsTfForOneTickAndTf2ForOneMore) {
  // The rows run on one form, so their order matters. A red draw colours both traps; on the next
  // tick tf goes black while tf2 stays red, and tf2 follows a tick later. The fourth and fifth
  // rows show that a second red draw keeps both red, and the sixth that the fading then starts
  // afresh.
  const std::uint32_t red = TimeDrawing(3), other = TimeDrawing(1);
  struct Tick {
    std::uint32_t timeOfDay;
    TColor tf, tf2;
  };
  for (const Tick& t :
       {Tick{red, clRed, clRed}, Tick{other, clBlack, clRed}, Tick{other, clBlack, clBlack},
        Tick{red, clRed, clRed}, Tick{red, clRed, clRed}, Tick{other, clBlack, clRed}}) {
    f.host.timeOfDay = t.timeOfDay;
    form.Timer1Timer();
    EXPECT_EQ(form.tf.BrushColor(), t.tf);
    EXPECT_EQ(form.tf2.BrushColor(), t.tf2);
  }
}

TEST_F(PlayerTick, TheFlashCounterWrapsFromZeroTo255) {
  form.tf.SetBrushColor(clRed);
  // Counting down from 0 gives 255 and not 0, so the step that turns tf black is passed over and
  // the red set above remains.
  form.TrapRedTicks = 0;
  form.Timer1Timer();
  EXPECT_EQ(form.TrapRedTicks, 255);
  EXPECT_EQ(form.tf.BrushColor(), clRed) << "black only when the counter reaches 0";
}

TEST_F(PlayerTick, TheRandomSourceIsReseededFromTheTimeOfDayAndDrawnOnce) {
  f.host.timeOfDay = 12345678;
  // Puts the source into a different state first. The seeds match afterwards only if the tick
  // re-seeds it, and a further draw would move it beyond the single Random(5) repeated below.
  f.random.Randomize(99);
  form.Timer1Timer();
  RandomSource expected;
  expected.Randomize(12345678);
  expected.Random(5);
  EXPECT_EQ(f.random.Seed(), expected.Seed());
}

// --- The win -----------------------------------------------------------------------------------

TEST_F(PlayerTick, TheLevelIsWonOneTickAfterTheLastDotIsEaten) {
  // Dot 1 becomes the last one. The check for a win runs before the dots are eaten, so the first
  // tick still sees dot 1, and the second finds none and stops the three timers.
  for (int n = 2; n <= TForm1::kDots; ++n) form.Dot(n).SetVisible(false);
  form.Dot(1).SetBounds({kSteppedX, kSteppedY, 8, 8});
  for (TTimer* t : {&form.Timer1, &form.Timer2, &form.Timer3}) t->SetEnabled(true);

  form.Timer1Timer();
  EXPECT_FALSE(form.Dot(1).Visible());
  EXPECT_FALSE(form.Label2.Visible()) << "not yet";
  EXPECT_TRUE(form.Timer1.Enabled());

  f.canvas.ops.clear();
  form.Timer1Timer();
  EXPECT_TRUE(form.Label2.Visible());
  EXPECT_EQ(form.Label2.Caption(), "Gewonnen");
  for (TTimer* t : {&form.Timer1, &form.Timer2, &form.Timer3}) EXPECT_FALSE(t->Enabled());
  EXPECT_TRUE(form.win.Enabled());
  const auto& ops = f.canvas.ops;
  ASSERT_EQ(f.canvas.windowRefreshes, 1);
  EXPECT_LT(IndexOf(ops, "refresh window"), IndexOf(ops, "draw 1/0 214,200"))
      << "the rest of the tick runs: the sprite is drawn after the repaint";
}

// --- Leaving the window ------------------------------------------------------------------------

struct LeaveCase {
  // The player's place before the tick, since leaving is tested before the step.
  std::int32_t x, y;
  bool leaves;
};

// The outer size of the window here is 571 x 463 (the client area is 565 x 434).
TEST_F(PlayerTick, LeavingThePlayfieldEndsTheProgramWithItsMessage) {
  // Zero is still inside and -1 is out. At the far side the limit is the outer size plus 10: 571 +
  // 10 = 581 stays and 582 leaves, and 463 + 10 = 473 stays and 474 leaves.
  for (const LeaveCase& c :
       {LeaveCase{0, 200, false}, LeaveCase{-1, 200, true}, LeaveCase{200, 0, false},
        LeaveCase{200, -1, true}, LeaveCase{581, 200, false}, LeaveCase{582, 200, true},
        LeaveCase{200, 473, false}, LeaveCase{200, 474, true}}) {
    Playfield t;
    t.form.PlayerX = c.x;
    t.form.PlayerY = c.y;
    t.form.PlayerDX = 0;
    for (TTimer* timer : {&t.form.Timer1, &t.form.Timer2, &t.form.Timer3}) timer->SetEnabled(true);
    bool timersStoppedFirst = false;
    // Looks at the timers while the message is open. Checking after the tick could not show
    // whether they stopped before the box appeared or only once it was closed.
    t.f.host.whileBoxOpen = [&] {
      timersStoppedFirst =
          !t.form.Timer1.Enabled() && !t.form.Timer2.Enabled() && !t.form.Timer3.Enabled();
    };
    t.form.Timer1Timer();
    const std::string where = std::to_string(c.x) + "," + std::to_string(c.y);
    EXPECT_EQ(t.f.host.closeRequests, c.leaves ? 1 : 0) << where;
    if (c.leaves) {
      EXPECT_EQ(
          t.f.host.shown,
          (std::vector<std::string>{"message: Willkommen in Amerika, damit ist das Spiel zu Ende"}))
          << where;
      EXPECT_TRUE(timersStoppedFirst) << where;
    } else {
      EXPECT_TRUE(t.f.host.shown.empty()) << where;
      EXPECT_TRUE(t.form.Timer1.Enabled()) << where;
    }
  }
}

}  // namespace
}  // namespace korvalo
