// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "dialogs/cheat_console.h"

#include <gtest/gtest.h>

#include "core/fakes.h"

namespace korvalo {
namespace {

// Drives the cheat console against a real game form and a clock the tests advance by hand. Text
// goes in through the edit field and its button; the access code unlocks the commands, which then
// change the form directly. Further tests follow the blinking labels tick by tick, the pausing of
// the game's timers around the console, and the player's movement once the wall command has
// changed the inset.
constexpr const char* kCode = "bimsa";
constexpr const char* kWalls = "Pcczplzllel tnsqkkiq Rysf:55";
constexpr const char* kLives = "Hyvvp-Zzqrj";
constexpr const char* kPoints = "Ivbvf-Lrbooi";
constexpr const char* kNextLevel = "xqv Qnovd";

using testing::Digits;

// The fixture is a base class, so the form and clock that form2 takes are built before it.
struct Console : testing::FormFixture {
  Console() : form2(form, clock, kCode) { form2.FormCreate(); }
  void Type(const std::string& text) {
    form2.Edit1 = text;
    form2.Button2Click();
  }
  TForm2 form2;
};

TEST(CheatConsole, CommandsWorkOnlyAfterTheAccessCode) {
  Console c;
  c.form.Lives = 9;
  c.Type(kLives);
  EXPECT_EQ(c.form.Lives, 9);
  EXPECT_EQ(c.form2.CommandOkBlinks, 0);
  c.Type(kCode);
  EXPECT_TRUE(c.form2.CheatAccess);
  EXPECT_EQ(c.form2.CommandOkBlinks, 0) << "the code itself is no command";
  c.Type(kLives);
  EXPECT_EQ(c.form.Lives, 11);
  EXPECT_EQ(Digits(c.form.LivesRow), "011") << "shown at once";
  EXPECT_EQ(c.form2.CommandOkBlinks, 10);
  EXPECT_TRUE(c.form2.Edit1.empty());
}

TEST(CheatConsole, MatchesExactly) {
  Console c;
  for (const char* wrong : {"Bimsa", " bimsa", "bimsa ", "BIMSA", ""}) {
    c.Type(wrong);
    EXPECT_FALSE(c.form2.CheatAccess) << "'" << wrong << "'";
  }
  c.Type(kCode);
  // Set to zero after the code is accepted, so a near miss taken as the command would show as 100
  // points.
  c.form.Score = 0;
  for (const char* wrong : {"ivbvf-lrbooi", "Ivbvf-Lrbooi ", " Ivbvf-Lrbooi"}) {
    c.Type(wrong);
    EXPECT_EQ(c.form.Score, 0) << "'" << wrong << "'";
  }
}

TEST(CheatConsole, EachCommandChangesItsPartOfTheGame) {
  Console c;
  c.Type(kCode);
  c.form.Score = 40;
  c.form.DisplayScore = 40;
  c.Type(kPoints);
  EXPECT_EQ(c.form.Score, 140);
  EXPECT_EQ(c.form.DisplayScore, 40) << "the score row follows through the counter";
  c.Type(kWalls);
  EXPECT_EQ(c.form.WallInset, 30);
  c.Type(kNextLevel);
  EXPECT_TRUE(c.form.NchsterLevel1.Visible());
  // Two lives are added even below zero: -3 becomes -1. The 7 is a marker that any redraw of the
  // row would overwrite.
  c.form.Lives = -3;
  c.form.LED1.SetNumber(7);
  c.Type(kLives);
  EXPECT_EQ(c.form.Lives, -1);
  EXPECT_EQ(c.form.LED1.Number(), 7) << "a negative count is not shown";
  // Entering the code a second time must leave access on, not toggle it off.
  c.Type(kCode);
  EXPECT_TRUE(c.form2.CheatAccess);
}

TEST(CheatConsole, BlinksTheWarningThenAccessAndTheCommandOkOnlyWhileShown) {
  Console c;
  c.form2.FormShow();
  std::string seen;
  auto snapshot = [&] {
    seen += c.form2.Label1.Visible() ? '1' : '.';
    seen += c.form2.Label2.Visible() ? '2' : '.';
    seen += c.form2.Label3.Visible() ? '3' : '.';
    seen += ' ';
  };
  for (int i = 0; i < 2; ++i) {
    c.clock.AdvanceBy(500);
    snapshot();
  }
  c.Type(kCode);
  c.Type(kPoints);
  for (int i = 0; i < 12; ++i) {
    c.clock.AdvanceBy(500);
    snapshot();
  }
  // One group per 500 ms. The ten command blinks are five on and five off, so label 3 is last seen
  // in the ninth group after the code, while label 2 goes on blinking.
  EXPECT_EQ(seen, "... 1.. .23 ... .23 ... .23 ... .23 ... .23 ... .2. ... ");
  c.form2.FormHide();
  c.clock.AdvanceBy(5000);
  EXPECT_FALSE(c.form2.Timer1.Enabled());
}

TEST(CheatConsole, TheKeyCPausesAGameAndRausLetsItRunOnButTheCloseBoxDoesNot) {
  Console c;
  for (TTimer* t : {&c.form.Timer1, &c.form.Timer2, &c.form.Timer3}) t->SetEnabled(true);
  int aborted = 0;
  c.form2.OnCloseAborted = [&] { ++aborted; };
  // Runs inside FormKeyDown, so the timers are checked while the console counts as open.
  c.host.onCheatConsole = [&] {
    EXPECT_FALSE(c.form.Timer2.Enabled()) << "the timers are toggled before the console opens";
    c.form2.Button1Click();
  };
  c.form.FormKeyDown(VK_C);
  EXPECT_EQ(aborted, 1);
  EXPECT_TRUE(c.form.Timer1.Enabled() && c.form.Timer2.Enabled() && c.form.Timer3.Enabled());

  c.host.onCheatConsole = [] {};  // closed with the close box: nothing is toggled back
  c.form.FormKeyDown(VK_C);
  EXPECT_FALSE(c.form.Timer1.Enabled() || c.form.Timer2.Enabled() || c.form.Timer3.Enabled());
}

TEST(CheatConsole, TheWallCommandLetsThePlayerThroughThinWallsOnly) {
  Console c;
  c.Type(kCode);
  c.Type(kWalls);
  // A 17-pixel border wall no longer stops the player; a 30 x 30 block of wall does, though only
  // where the player's box, now reaching from +30 back to +11, still overlaps it.
  c.form.Shape(5).SetBounds({200, 100, 30, 30});
  // Parks the other placed walls far away, leaving Shape 5 as the only one in the player's path.
  for (int n = 6; n <= TForm1::kWalls; ++n) c.form.Shape(n).SetBounds({-900, -900, 10, 10});
  c.form.Timer1.SetEnabled(true);
  c.form.PlayerX = 20;
  c.form.PlayerY = 150;
  c.form.FormKeyDown(VK_LEFT);
  c.clock.AdvanceBy(100);
  EXPECT_EQ(c.form.PlayerX, 13) << "into the left border wall";
  c.form.PlayerX = 170;
  c.form.PlayerY = 95;
  c.form.FormKeyDown(VK_RIGHT);
  for (int i = 0; i < 4; ++i) c.clock.AdvanceBy(100);
  // At 184 the box's near edge is 184 + 11 = 195, short of the wall's left side at 200; at 191 it
  // is 202, with 221 still inside the right side at 230, so that step is undone.
  EXPECT_EQ(c.form.PlayerX, 184) << "held by the thick wall: 177, 184, then back from 191";
}

}  // namespace
}  // namespace korvalo
