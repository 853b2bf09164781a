// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The teleporter pads and the beam energy's recharge.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "core/fakes.h"
#include "game/form1.h"

namespace korvalo {
namespace {

using testing::FormFixture;

// Two pads, Image1 at (100, 100) and Image2 at (300, 200), and the player standing on Image2
// with a step in force.
struct Pads {
  Pads() {
    form.Image1.SetBounds({100, 100, 17, 17});
    form.Image2.SetBounds({300, 200, 17, 17});
    form.PlayerX = 300;
    form.PlayerY = 200;
    form.PlayerPrevX = 293;
    form.PlayerPrevY = 200;
    form.PlayerDX = 7;
    f.canvas.ops.clear();
  }
  FormFixture f;
  TForm1& form = f.form;
};

struct TouchCase {
  std::int32_t dx, dy;  // the player's corner relative to the pad's
  bool jumps;
};

// The player's box [PX + 1, PX + 12) x [PY + 1, PY + 12) against the pad's 17 x 17 bounds.
TEST(Teleporter, APadSendsThePlayerOnlyWhenItsBoxOverlapsThePad) {
  for (const TouchCase& c :
       {TouchCase{15, 0, true}, TouchCase{16, 0, false}, TouchCase{-11, 0, true},
        TouchCase{-12, 0, false}, TouchCase{0, 15, true}, TouchCase{0, 16, false},
        TouchCase{0, -11, true}, TouchCase{0, -12, false}}) {
    Pads p;
    p.form.PlayerX = 300 + c.dx;
    p.form.PlayerY = 200 + c.dy;
    p.form.biTimer();
    EXPECT_EQ(p.form.PlayerX == 100 && p.form.PlayerY == 100, c.jumps) << c.dx << "," << c.dy;
  }
}

TEST(Teleporter, AJumpLandsOnTheOtherPadAndDoesNotJumpBackInTheSameTick) {
  Pads p;
  p.form.Image2.SetVisible(false);  // the test does not look at visibility
  p.f.canvas.ops.clear();
  p.form.biTimer();
  EXPECT_EQ(p.form.PlayerX, 100);
  EXPECT_EQ(p.form.PlayerY, 100);
  EXPECT_EQ(p.form.BeamCooldown, 100);
  EXPECT_EQ(p.f.canvas.ops, (std::vector<std::string>{"refresh window"}))
      << "one repaint; the sprite is not erased";
  EXPECT_EQ(p.form.PlayerDX, 7) << "the step goes on from the other pad";
  EXPECT_EQ(p.form.PlayerPrevX, 293);
}

TEST(Teleporter, AStillPlayerIsSentBackOnceTheRechargeIsOver) {
  Pads p;
  p.f.clock.AdvanceTo(500);  // bi, then Timer4 at the same instant
  EXPECT_EQ(p.form.PlayerX, 100);
  EXPECT_EQ(p.form.ener.Position(), 1);
  EXPECT_EQ(p.f.canvas.windowRefreshes, 1);

  p.f.clock.AdvanceTo(1000);  // recharging: no jump back
  EXPECT_EQ(p.form.PlayerX, 100);
  EXPECT_EQ(p.form.BeamRecharging, 1);
  EXPECT_EQ(p.form.ener.Position(), 51);

  p.f.clock.AdvanceTo(1490);  // the hundredth tick of Timer4 since the jump
  EXPECT_EQ(p.form.BeamCooldown, 0);
  EXPECT_EQ(p.form.ener.Position(), 100);

  p.f.clock.AdvanceTo(1500);  // repaint for the end of the recharge, then the jump back
  EXPECT_EQ(p.form.PlayerX, 300);
  EXPECT_EQ(p.form.PlayerY, 200);
  EXPECT_EQ(p.f.canvas.windowRefreshes, 3);
  EXPECT_EQ(p.form.BeamRecharging, 0);
}

TEST(Teleporter, TheWindowIsRepaintedOnceWhenARechargeSeenByBiEnds) {
  Pads p;
  p.form.PlayerX = p.form.PlayerY = 0;  // off the pads
  p.form.BeamCooldown = 3;
  p.form.biTimer();
  EXPECT_EQ(p.form.BeamRecharging, 1);
  for (int i = 0; i < 3; ++i) p.form.Timer4Timer();
  p.form.biTimer();
  p.form.biTimer();
  EXPECT_EQ(p.f.canvas.windowRefreshes, 1);
  EXPECT_EQ(p.form.BeamRecharging, 0);
}

// The bar as it always ran with Timer4 ticking every 10 ms from the window's creation: full until
// a jump, 1 at the jump's instant (Timer4 ticks right after bi), then one more every 10 ms.
std::int32_t BarOfAlwaysTickingTimer4(std::int64_t t, const std::vector<std::int64_t>& jumps) {
  std::int64_t lastJump = -1;
  for (std::int64_t j : jumps) {
    if (j <= t) lastJump = j;
  }
  if (lastJump < 0) return 100;
  return static_cast<std::int32_t>(std::min<std::int64_t>(100, 1 + (t - lastJump) / 10));
}

TEST(Teleporter, TheBarRunsAsEverThroughJumpsWhileTimer4SleepsWhenItIsFull) {
  Pads p;  // a still player on Image2: jumps at 500, back at 1500, over again at 2500
  const std::vector<std::int64_t> jumps{500, 1500, 2500};
  bool sleptWhileFull = false;
  for (std::int64_t t = 1; t <= 3400; ++t) {
    p.f.clock.AdvanceTo(t);
    ASSERT_EQ(p.form.ener.Position(), BarOfAlwaysTickingTimer4(t, jumps)) << "at " << t << " ms";
    if (t > 10 && p.form.ener.Position() == 100 && t % 10 == 9) {
      // Past the tick that filled the bar, Timer4 no longer wakes the program.
      ASSERT_FALSE(p.form.Timer4.Enabled()) << "at " << t << " ms";
      sleptWhileFull = true;
    }
  }
  EXPECT_TRUE(sleptWhileFull);
  EXPECT_EQ(p.form.PlayerX, 100) << "three jumps: on Image1";
  EXPECT_EQ(p.form.BeamCooldown, 9);
  EXPECT_EQ(p.form.Timer4.Interval(), 10);
}

TEST(Teleporter, WithBiBetweenTimer4sBeatsTheJumpBackComesAtTheSameTickOfBi) {
  Pads p;
  p.form.bi.SetEnabled(false);  // a level without pads, then one with pads at 1003 ms
  p.f.clock.AdvanceTo(1003);
  p.form.bi.SetEnabled(true);
  p.f.clock.AdvanceTo(1503);
  EXPECT_EQ(p.form.PlayerX, 100) << "the jump at bi's tick";
  p.f.clock.AdvanceTo(2502);
  EXPECT_EQ(p.form.PlayerX, 100) << "no jump back before bi's next tick but one";
  EXPECT_EQ(p.form.BeamCooldown, 0);
  p.f.clock.AdvanceTo(2503);
  EXPECT_EQ(p.form.PlayerX, 300);
}

}  // namespace
}  // namespace korvalo
