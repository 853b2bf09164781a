// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include "core/fakes.h"
#include "core/level_fixture.h"

namespace korvalo {
namespace {

using testing::FormFixture;
using testing::LevelLinesFor;
using testing::TempDir;
using testing::WriteLines;

// Drives longer stretches of the game on the virtual clock with level files in temporary
// directories: the count-down, a new game, the level advance and test mode. A test prepares the
// directory, builds a FormFixture on it, calls a handler and advances the clock, so that the
// timers do the rest. The start timer leads through the intro into play, and the win timer carries
// a won level to the next one after 2000 ms. PlayerX then tells which file was laid out.
const std::string kCannotOpen = "message: Level-Datei kann nicht geöffnet werden.";
// ScriptedHost records a question as kind, caption and text, so "Korvalo 2.0" is the caption of
// the box and the rest its text.
const std::string kOffer = "question: Korvalo 2.0: Wollen sie in die Highscoreliste?";

using testing::Digits;

// Level N starts the player at (20 + N, 200), so a test can tell which file was laid out.
struct Levels {
  // With a count of 9 the files are lev1.kvl to lev9.kvl and the player's x runs from 21 to 29; a
  // level above the count cannot be opened.
  explicit Levels(int count) {
    for (int n = 1; n <= count; ++n) {
      WriteLines(dir.Path() / ("lev" + std::to_string(n) + ".kvl"), LevelLinesFor(20 + n, 200));
    }
  }
  // The tests declare Levels before the fixture, so the directory object outlives the window that
  // reads from it.
  TempDir dir;
};

// True only if all three timers run, so a false result does not prove that all of them have
// stopped.
bool Playing(TForm1& form) {
  return form.Timer1.Enabled() && form.Timer2.Enabled() && form.Timer3.Enabled();
}

// What one tick of the intro must leave behind. The strings are the digits on the rows and the
// numbers are the form's fields; they differ because DisplayScore is already one step ahead, with
// 77777 held while 88888 is shown.
struct IntroRow {
  const char* score;
  const char* lives;
  const char* level;
  std::int32_t displayScore, livesLeft, level_;
};

TEST(Intro, CountsEveryRowDownInNineTicksWithASoundEachAndStartsLevelOne) {
  Levels levels(1);
  FormFixture f({}, levels.dir.Path().string());
  ASSERT_TRUE(f.form.ll.Checked());
  f.form.NeuesSpiel1Click();
  EXPECT_EQ(Digits(f.form.ScoreRow), "99999");
  EXPECT_TRUE(f.form.start.Enabled());
  EXPECT_FALSE(f.form.Timer2.Enabled());
  EXPECT_TRUE(f.form.Label2.Visible());
  EXPECT_EQ(f.form.Label2.Caption(), "Lade...");

  // Each tick takes one from every digit. The level leaves this pattern at the eighth tick, where
  // it goes from 11 to 1 and stays there; the lives leave it at the ninth, where 111 becomes the 4
  // that play begins with.
  const IntroRow table[] = {
      {"88888", "888", "88", 77777, 888, 77}, {"77777", "777", "77", 66666, 777, 66},
      {"66666", "666", "66", 55555, 666, 55}, {"55555", "555", "55", 44444, 555, 44},
      {"44444", "444", "44", 33333, 444, 33}, {"33333", "333", "33", 22222, 333, 22},
      {"22222", "222", "22", 11111, 222, 11}, {"11111", "111", "01", 0, 111, 1},
      {"00000", "004", "01", 0, 4, 1},
  };
  int tick = 0;
  for (const IntroRow& row : table) {
    ++tick;
    f.clock.AdvanceBy(500);
    EXPECT_EQ(Digits(f.form.ScoreRow), row.score) << "tick " << tick;
    EXPECT_EQ(Digits(f.form.LivesRow), row.lives) << "tick " << tick;
    EXPECT_EQ(Digits(f.form.LevelRow), row.level) << "tick " << tick;
    EXPECT_EQ(f.form.DisplayScore, row.displayScore) << "tick " << tick;
    EXPECT_EQ(f.form.Lives, row.livesLeft) << "tick " << tick;
    EXPECT_EQ(f.form.Level, row.level_) << "tick " << tick;
    EXPECT_EQ(f.form.start.Enabled(), tick < 9) << "tick " << tick;
    EXPECT_EQ(Playing(f.form), tick == 9) << "tick " << tick;
  }
  EXPECT_EQ(f.host.soundsPlayed.size(), 9u);
  EXPECT_EQ(f.host.soundsPlayed.front(), "ding.wav");
  EXPECT_EQ(f.form.PlayerX, 21) << "lev1.kvl came from the data directory";
  EXPECT_FALSE(f.form.Label2.Visible());
  EXPECT_FALSE(f.form.Panel2.Visible());
}

TEST(Intro, ANewGameDuringTheIntroStartsTheCountDownAgainInTheSameRhythm) {
  Levels levels(1);
  FormFixture f({}, levels.dir.Path().string());
  f.form.NeuesSpiel1Click();
  f.clock.AdvanceTo(1200);  // ticks at 500 and 1000
  EXPECT_EQ(Digits(f.form.ScoreRow), "77777");
  f.form.NeuesSpiel1Click();
  EXPECT_TRUE(f.host.shown.empty()) << "no offer: Timer2 is not running in the intro";
  EXPECT_EQ(Digits(f.form.ScoreRow), "99999");
  // The new game began at 1200. A timer started afresh would tick at 1700, so the change at 1500
  // shows that the period begun at 1000 simply goes on.
  f.clock.AdvanceTo(1499);
  EXPECT_EQ(Digits(f.form.ScoreRow), "99999");
  f.clock.AdvanceTo(1500);
  EXPECT_EQ(Digits(f.form.ScoreRow), "88888") << "the running start timer kept its beat";
}

TEST(Intro, AFirstLevelThatCannotBeLaidOutEndsTheIntroOnceAndLeavesTheGameIdle) {
  TempDir empty;
  FormFixture f({}, empty.Path().string());
  f.form.NeuesSpiel1Click();
  // Eight ticks only count down. The ninth tries to load the first level, cannot open it and then
  // fails on the text "Memo1" that the memo holds from the start. The tick runs through Dispatch,
  // which turns the conversion error into the second box.
  f.clock.AdvanceBy(9 * 500);
  EXPECT_EQ(f.host.shown, (std::vector<std::string>{
                              kCannotOpen, "error: 'Memo1' ist kein gültiger Integerwert."}));
  // Twenty more ticks would fit into 10000 ms, so the start timer must have been stopped before
  // the load failed.
  f.clock.AdvanceBy(10000);
  EXPECT_EQ(f.host.shown.size(), 2u) << "the tick never fires again";
  EXPECT_FALSE(f.form.start.Enabled());
  EXPECT_FALSE(Playing(f.form));
  EXPECT_FALSE(f.form.Label2.Visible());
}

TEST(NewGame, DuringPlayOffersTheHighScoreFirstAndThenStartsAfresh) {
  Levels levels(1);
  FormFixture f({}, levels.dir.Path().string());
  f.form.llClick();  // no intro
  f.form.NeuesSpiel1Click();
  ASSERT_TRUE(Playing(f.form));
  EXPECT_EQ(Digits(f.form.LivesRow), "004");
  f.form.Score = 120;
  f.form.DisplayScore = 120;
  f.form.Dot(3).SetVisible(false);
  // Answering No keeps the name prompt and the table out of this test; the offer resets the scores
  // all the same.
  f.host.yesNoAnswers = {false};

  f.form.NeuesSpiel1Click();
  EXPECT_EQ(f.host.shown, (std::vector<std::string>{kOffer}));
  EXPECT_EQ(f.form.Score, 0);
  EXPECT_TRUE(f.form.Dot(3).Visible()) << "all dots are shown again";
  EXPECT_TRUE(Playing(f.form));
  EXPECT_EQ(Digits(f.form.ScoreRow), "00000");
}

TEST(NewGame, MakesNoOfferWhilePausedOrWhileAWonLevelWaits) {
  Levels levels(2);
  FormFixture f({}, levels.dir.Path().string());
  f.form.llClick();
  f.form.NeuesSpiel1Click();
  f.form.Score = 50;
  // Pausing stops Timer2, and a running Timer2 is what makes a new game offer the high score
  // first. Without the offer nothing resets the score, so the 50 points survive.
  f.form.FormKeyDown(VK_P);
  f.form.NeuesSpiel1Click();
  EXPECT_TRUE(f.host.shown.empty());
  EXPECT_EQ(f.form.Score, 50) << "the score stays and the row counts up to it";

  // Winning stops play and leaves only the win timer waiting. A new game in that time does not
  // switch it off.
  f.form.NchsterLevel1Click();
  f.form.NeuesSpiel1Click();
  EXPECT_TRUE(f.host.shown.empty());
  EXPECT_TRUE(f.form.win.Enabled()) << "the due level advance still comes";
}

TEST(LevelAdvance, LeadsThroughLevelsTwoToTenAndThenToTheFinalDialog) {
  Levels levels(10);
  FormFixture f({}, levels.dir.Path().string());
  f.form.llClick();
  f.form.NeuesSpiel1Click();
  for (int next = 2; next <= 10; ++next) {
    f.form.Dot(5).SetVisible(false);
    // A speed left over from the level just won, which the start of the next one has to clear.
    f.form.PlayerDX = 7;
    f.form.NchsterLevel1Click();
    EXPECT_EQ(f.form.Label2.Caption(), "Gewonnen");
    EXPECT_TRUE(f.form.Label2.Visible());
    EXPECT_FALSE(Playing(f.form));
    f.clock.AdvanceBy(2000);
    EXPECT_EQ(f.form.Level, next);
    EXPECT_EQ(Digits(f.form.LevelRow), (next < 10 ? "0" : "") + std::to_string(next));
    EXPECT_EQ(f.form.PlayerX, 20 + next) << "lev" << next << ".kvl is laid out";
    EXPECT_EQ(f.form.PlayerDX, 0) << "the player stands still at the start";
    EXPECT_TRUE(f.form.Dot(5).Visible());
    EXPECT_TRUE(Playing(f.form));
    EXPECT_FALSE(f.form.Label2.Visible());
  }
  // Winning level 10 still raises the number to 11, but the dialog takes the place of loading, so
  // PlayerX keeps the 30 of lev10.kvl.
  f.form.NchsterLevel1Click();
  f.clock.AdvanceBy(2000);
  EXPECT_EQ(f.form.Level, 11);
  EXPECT_EQ(Digits(f.form.LevelRow), "11");
  EXPECT_EQ(f.host.finalResultShown, 1);
  EXPECT_FALSE(Playing(f.form));
  EXPECT_FALSE(f.form.win.Enabled());
  EXPECT_EQ(f.form.PlayerX, 30) << "no level is loaded after the tenth";
}

TEST(LevelAdvance, AMissingLevelFileLaysOutThePreviousLevelAgainUnderTheNewNumber) {
  Levels levels(9);
  FormFixture f({}, levels.dir.Path().string());
  f.form.llClick();
  f.form.NeuesSpiel1Click();
  for (int n = 2; n <= 9; ++n) {
    f.form.NchsterLevel1Click();
    f.clock.AdvanceBy(2000);
  }
  ASSERT_EQ(f.form.PlayerX, 29);
  // The files end at lev9.kvl, so level 10 cannot be opened. The memo still holds the lines of
  // level 9, and unlike the initial "Memo1" these can be laid out, so play goes on after the
  // message.
  f.form.NchsterLevel1Click();
  f.clock.AdvanceBy(2000);
  EXPECT_EQ(f.host.shown, (std::vector<std::string>{kCannotOpen}));
  EXPECT_EQ(f.form.Level, 10);
  EXPECT_EQ(f.form.PlayerX, 29) << "level 9's lines again";
  EXPECT_TRUE(Playing(f.form));
}

TEST(TestMode, LaysOutTheNamedFileAtOnceAndAgainOnANewGameUnlessTheIntroIsBack) {
  Levels levels(1);
  TempDir elsewhere;
  const std::string file = elsewhere.File("mine.kvl");
  // The player's x of 77 cannot be mistaken for the 21 of lev1.kvl in the data directory.
  WriteLines(file, LevelLinesFor(77, 88));
  FormFixture f({"T", file}, levels.dir.Path().string());
  f.form.FormShow();
  EXPECT_FALSE(f.form.ll.Checked());
  EXPECT_TRUE(Playing(f.form));
  EXPECT_EQ(f.form.PlayerX, 77);
  // Five digits of score, three of lives and two of level in one string: 00000, 004 and 01.
  EXPECT_EQ(Digits(f.form.ScoreRow) + Digits(f.form.LivesRow) + Digits(f.form.LevelRow),
            "0000000401");

  f.form.FormKeyDown(VK_P);  // paused: no offer
  // Moves the player away, so that the 77 below can only come from laying out the file again.
  f.form.PlayerX = 0;
  f.form.NeuesSpiel1Click();
  EXPECT_EQ(f.form.PlayerX, 77) << "the named file again";

  f.form.llClick();
  f.form.FormKeyDown(VK_P);
  f.form.FormKeyDown(VK_P);
  // With Timer2 off the new game makes no offer and goes straight into the intro.
  f.form.Timer2.SetEnabled(false);
  f.form.NeuesSpiel1Click();
  f.clock.AdvanceBy(9 * 500);
  EXPECT_EQ(f.form.PlayerX, 21) << "the intro always ends in lev1.kvl";
}

}  // namespace
}  // namespace korvalo
