// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The score row follows Score one point per tick; the window repaints itself every 30 seconds.
#include <gtest/gtest.h>

#include "core/fakes.h"
#include "game/form1.h"

namespace korvalo {
namespace {

using testing::FormFixture;

using testing::Digits;

struct CountCase {
  std::int32_t score, displayed;
  std::int64_t after;  // ms of Timer3 running
  std::string shown;
};

TEST(ScoreCounter, CountsOnePointPerTickTowardScoreUpOrDown) {
  for (const CountCase& c : {
           CountCase{30, 0, 1000, "00010"},  // three dots: a tenth after one second
           CountCase{30, 0, 3000, "00030"}, CountCase{30, 0, 5000, "00030"},  // and no further
           CountCase{0, 5, 300, "00002"},  // above Score it counts down
           CountCase{0, 5, 900, "00000"},
           CountCase{42, 42, 100, "00042"},  // equal: the row is written all the same
       }) {
    FormFixture f;
    f.form.Score = c.score;
    f.form.DisplayScore = c.displayed;
    f.form.Timer3.SetEnabled(true);
    f.clock.AdvanceBy(c.after);
    EXPECT_EQ(Digits(f.form.ScoreRow), c.shown) << c.score << " from " << c.displayed;
    EXPECT_EQ(f.form.DisplayScore, std::stoi(c.shown));
  }
}

TEST(ScoreCounter, StandsStillWhileTimer3IsStopped) {
  FormFixture f;
  f.form.Score = 30;
  f.form.Timer3.SetEnabled(true);
  f.clock.AdvanceBy(500);
  f.form.Timer3.SetEnabled(false);
  f.clock.AdvanceBy(2000);
  EXPECT_EQ(f.form.DisplayScore, 5);
}

TEST(PeriodicRepaint, RepaintsTheWholeWindowEveryThirtySeconds) {
  FormFixture f;
  f.clock.AdvanceBy(29999);
  EXPECT_EQ(f.canvas.windowRefreshes, 0);
  f.clock.AdvanceBy(1);
  EXPECT_EQ(f.canvas.windowRefreshes, 1);
  f.clock.AdvanceBy(30000);
  EXPECT_EQ(f.canvas.windowRefreshes, 2);
}

}  // namespace
}  // namespace korvalo
