// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "dialogs/final_result.h"

#include <gtest/gtest.h>

#include "core/fakes.h"

namespace korvalo {
namespace {

using testing::Digits;

// The main window with the final dialog shown by the level advance, as the program wires them.
struct Finale : testing::FormFixture {
  Finale() : form3(form, clock) {
    host.onFinalResult = [this] { form3.FormShow(); };
  }
  // Wins the tenth level with the given score and lives; the dialog shows two seconds later.
  void WinTheTenthLevel(std::int32_t score, std::int32_t lives) {
    form.Level = 10;
    form.Score = score;
    form.Lives = lives;
    form.NchsterLevel1Click();
    clock.AdvanceBy(2000);
  }
  TForm3 form3;
};

struct TotalCase {
  std::int32_t score, lives, total;
  const char* shown;
};

TEST(FinalResult, AddsOneHundredFiftyPerLifeAndFiveHundredAndShowsFiveDigits) {
  for (const TotalCase& c : {TotalCase{2200, 4, 3300, "03300"}, TotalCase{70, 0, 570, "00570"},
                             TotalCase{99990, 3, 100940, "00940"}}) {
    Finale f;
    f.WinTheTenthLevel(c.score, c.lives);
    EXPECT_TRUE(f.form3.Visible);
    EXPECT_EQ(f.form3.FinalTotal, c.total);
    EXPECT_EQ(Digits(f.form3.Row), c.shown);
    EXPECT_TRUE(f.form3.Timer1.Enabled());
    EXPECT_FALSE(f.form.win.Enabled());
    EXPECT_FALSE(f.form.Timer2.Enabled());
  }
}

TEST(FinalResult, ClosesAfterTwoSecondsAndOffersTheWholeTotal) {
  Finale f;
  f.host.yesNoAnswers = {true};
  f.host.inputAnswers = {"Anna"};
  f.WinTheTenthLevel(99990, 3);
  f.clock.AdvanceBy(1999);
  EXPECT_TRUE(f.form3.Visible);
  EXPECT_TRUE(f.host.shown.empty());
  f.clock.AdvanceBy(1);
  EXPECT_FALSE(f.form3.Visible);
  EXPECT_FALSE(f.form3.Timer1.Enabled());
  EXPECT_EQ(f.store.Values().begin()->second, "Anna}100940") << "not the five digits shown";
  EXPECT_EQ(f.form.Score, 0);
  EXPECT_TRUE(f.form.Panel2.Visible());
}

TEST(FinalResult, ASecondGameShowsItsShorterTotalCleanly) {
  Finale f;
  f.WinTheTenthLevel(12000, 2);
  f.clock.AdvanceBy(2000);
  f.WinTheTenthLevel(10, 0);
  EXPECT_EQ(Digits(f.form3.Row), "00510");
}

}  // namespace
}  // namespace korvalo
