// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/form1.h"

#include <gtest/gtest.h>

#include "core/fakes.h"
#include "platform/str_to_int.h"

namespace korvalo {
namespace {

using testing::FormFixture;

using testing::Digits;

// Checks the main window on its own, without playing a level: the state right after creation, the
// lookup of components, the option and menu commands, and the start-up by arguments. FormFixture
// has already run FormCreate when a test begins, so the tests read the form directly and call its
// handlers as a click would. The clock is not advanced here, so no tick falls between a call and
// its check. FormShow is not part of the fixture and is called only by the test that needs it.
TEST(MainWindowAtStart, ShowsNinesACoveredPlayfieldAndOnlyTheBackgroundTimers) {
  FormFixture f;
  TForm1& form = f.form;
  EXPECT_EQ(Digits(form.ScoreRow), "99999");
  EXPECT_EQ(Digits(form.LivesRow), "999");
  EXPECT_EQ(Digits(form.LevelRow), "99");
  EXPECT_TRUE(form.Panel2.Visible());
  EXPECT_FALSE(form.Label2.Visible());
  EXPECT_FALSE(form.pause.Visible());
  EXPECT_EQ(form.ener.Position(), 100);
  EXPECT_EQ(form.Memo1.Count(), 1u);
  EXPECT_EQ(form.Memo1.Line(0), "Memo1");
  EXPECT_EQ(form.Memo1.Line(1), "") << "a line the holder lacks reads as empty";

  for (TTimer* t : {&form.Timer1, &form.Timer2, &form.Timer3, &form.start, &form.win}) {
    EXPECT_FALSE(t->Enabled()) << t->Name();
  }
  for (TTimer* t : {&form.bi, &form.Timer4, &form.Timer5}) EXPECT_TRUE(t->Enabled()) << t->Name();
  EXPECT_EQ(form.Timer4.Interval(), 10);
  EXPECT_EQ(form.Timer5.Interval(), 30000);

  EXPECT_EQ(form.WallInset, 3);
  EXPECT_EQ(form.Lives, 0);
  for (int n = 1; n <= TForm1::kBlocks; ++n) EXPECT_FALSE(form.Block(n).Visible());
  // With its left edge at -10 and a width of 8 the dot ends at -2, so it lies wholly left of x 0.
  EXPECT_EQ(form.Dot(1).Bounds(), (Rect{-10, 0, 8, 8}));
}

TEST(MainWindowAtStart, PaintsTheComponentsInTheirOrder) {
  FormFixture f;
  std::vector<std::string> names;
  for (const TControl* c : f.form.GraphicControls()) names.push_back(c->Name());
  // 30 walls, 22 dots, 6 blocks and 6 single components make 64. The check is fatal because the
  // fixed indexes below would read past the end of a shorter list.
  ASSERT_EQ(names.size(), 30u + 22u + 6u + 6u);
  EXPECT_EQ(names[0], "Shape1");
  EXPECT_EQ(names[16], "Shape17");
  EXPECT_EQ(names[17], "p1");
  // The walls do not stand in one run: Shape1 to Shape17 take indexes 0 to 16 and the dots 17 to
  // 38, then tf and Label2 come before Shape18 to Shape30 at 41 to 53.
  EXPECT_EQ(names[39], "tf");
  EXPECT_EQ(names[40], "Label2");
  EXPECT_EQ(names[41], "Shape18");
  EXPECT_EQ(names[54], "blo1");
  EXPECT_EQ((std::vector<std::string>(names.end() - 4, names.end())),
            (std::vector<std::string>{"l", "Image1", "Image2", "tf2"}));
}

TEST(MainWindowAtStart, EveryWallIsARectangleAfterCreation) {
  FormFixture f;
  for (int n = 1; n <= TForm1::kWalls; ++n) {
    EXPECT_EQ(f.form.Shape(n).Shape(), ShapeFigure::Rectangle) << n;
    EXPECT_EQ(f.form.Shape(n).PenWidth(), 4);
    EXPECT_EQ(f.form.Shape(n).PenColor(), 0x009D00);
  }
}

TEST(FindComponent, IgnoresTheLetterCaseOfThePrefix) {
  FormFixture f;
  EXPECT_EQ(f.form.FindComponent("shape", 7), &f.form.Shape(7));
  EXPECT_EQ(f.form.FindComponent("Shape", 7), &f.form.Shape(7));
  EXPECT_EQ(f.form.FindComponent("SHAPE", 30), &f.form.Shape(30));
  EXPECT_EQ(f.form.FindComponent("P", 22), &f.form.Dot(22));
  EXPECT_EQ(f.form.FindComponent("Blo", 6), &f.form.Block(6));
  // Numbers start at 1 and end with the last component of the kind, so block 7 and wall 0 give
  // null, and so does a prefix that is only the beginning of a name.
  EXPECT_EQ(f.form.FindComponent("blo", 7), nullptr);
  EXPECT_EQ(f.form.FindComponent("Shape", 0), nullptr);
  EXPECT_EQ(f.form.FindComponent("sha", 1), nullptr);
}

TEST(Options, TodesfalleShowsOrHidesTheTrapAtOnce) {
  FormFixture f;
  // The option has to be on at first, or the click would switch it on and the checks below would
  // mean the opposite.
  ASSERT_TRUE(f.form.tfk.Checked());
  f.form.tfkClick();
  EXPECT_FALSE(f.form.tfk.Checked());
  EXPECT_FALSE(f.form.tf.Visible());
  EXPECT_TRUE(f.form.tf2.Visible()) << "only tf follows the option";
  f.form.tfkClick();
  EXPECT_TRUE(f.form.tf.Visible());
}

TEST(Options, BalkenaussehenSwitchesAllThirtyWallsAndTheRadioPair) {
  FormFixture f;
  f.form.Ellipsen1Click();
  for (int n = 1; n <= TForm1::kWalls; ++n)
    EXPECT_EQ(f.form.Shape(n).Shape(), ShapeFigure::Ellipse);
  EXPECT_TRUE(f.form.Ellipsen1.Checked());
  EXPECT_FALSE(f.form.dd1.Checked());
  f.form.dd1Click();
  for (int n = 1; n <= TForm1::kWalls; ++n)
    EXPECT_EQ(f.form.Shape(n).Shape(), ShapeFigure::Rectangle);
  EXPECT_TRUE(f.form.dd1.Checked());
  EXPECT_FALSE(f.form.Ellipsen1.Checked());
}

TEST(Options, LlModusToggles) {
  FormFixture f;
  f.form.llClick();
  EXPECT_FALSE(f.form.ll.Checked());
  f.form.llClick();
  EXPECT_TRUE(f.form.ll.Checked());
}

TEST(MenuCommands, HighscoreOpensTheViewAndBeendenClosesTheWindow) {
  FormFixture f;
  // Click on the item, instead of a direct call of the handler, tests the link between the two as
  // well.
  f.form.bn1.Click();
  EXPECT_EQ(f.host.highScoreViewShown, 1);
  f.form.Beenden1.Click();
  EXPECT_EQ(f.host.closeRequests, 1);
  EXPECT_TRUE(f.host.shown.empty()) << "nothing is asked on the way out";
}

TEST(MenuLayout, HoldsEveryItemInOrderWithNchsterLevelHidden) {
  FormFixture f;
  std::vector<std::string> captions;
  for (const TMenuItem* top : f.form.MainMenu1.Items()) {
    captions.push_back(top->Caption());
    for (const TMenuItem* item : top->Items()) captions.push_back(item->Caption());
  }
  // The list is flat: each top caption is followed by those of its own items, and anything nested
  // deeper would not appear. Hidden items are included.
  EXPECT_EQ(captions, (std::vector<std::string>{"Datei", "Neues Spiel", "Nächster Level",
                                                "Highscore", "-", "Beenden", "Optionen", "LL-Modus",
                                                "Todesfalle", "Balkenaussehen"}));
  EXPECT_FALSE(f.form.NchsterLevel1.Visible());
  EXPECT_TRUE(f.form.dd1.IsDefault());
}

TEST(FormShow, StartsTestModeOnlyForAnUpperCaseT) {
  FormFixture lower({"t", "level.kvl"});
  lower.form.FormShow();
  EXPECT_TRUE(lower.form.ll.Checked());
  EXPECT_FALSE(lower.form.Timer2.Enabled());
  EXPECT_TRUE(lower.host.shown.empty());

  // "T" without a file: the loader cannot open the empty name and, with no level read yet,
  // stops on the line "Memo1".
  FormFixture bare({"T"});
  // FormShow is called directly here and not through Dispatch, so the conversion error reaches the
  // test as an exception and adds no error box to the host's list.
  EXPECT_THROW(bare.form.FormShow(), EConvertError);
  // The error leaves FormShow half done: ll is already off and Panel2 hidden, while Timer2 has not
  // been started.
  EXPECT_FALSE(bare.form.ll.Checked());
  EXPECT_EQ(bare.host.shown,
            (std::vector<std::string>{"message: Level-Datei kann nicht geöffnet werden."}));
  EXPECT_FALSE(bare.form.Panel2.Visible());
  EXPECT_FALSE(bare.form.Timer2.Enabled());
}

}  // namespace
}  // namespace korvalo
