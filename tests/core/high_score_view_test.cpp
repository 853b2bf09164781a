// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "dialogs/high_score_view.h"

#include <gtest/gtest.h>

namespace korvalo {
namespace {

// Checks that the high score dialog's labels follow the stored entries whenever the form is shown.
// Put writes a raw entry under its place number, FormShow fills the labels from the store, and
// Shown joins the two captions of a place into one string to compare. A Put leaves the labels
// alone until FormShow runs again. The store must stay declared above the form, because members
// are built in declaration order and the form takes the store in its constructor.
struct View {
  View() : form4(store) { store.OpenKey(kHighScoreKey); }
  void Put(int place, const std::string& value) { store.WriteString(std::to_string(place), value); }
  // "name|points" of a place, as the labels show it.
  std::string Shown(int place) {
    return form4.FindComponent("n" + std::to_string(place))->Caption() + "|" +
           form4.FindComponent("p" + std::to_string(place))->Caption();
  }
  MemorySettingsStore store;
  TForm4 form4;
};

TEST(HighScoreView, LabelsAreFoundByNameWhateverTheCase) {
  View v;
  ASSERT_NE(v.form4.FindComponent("P1"), nullptr);
  EXPECT_EQ(v.form4.FindComponent("P1"), v.form4.FindComponent("p1"));
  // The points label of the first place is spelled P1 but that of the second p2, so Shown, which
  // asks for p1, relies on the lookup ignoring case.
  EXPECT_EQ(v.form4.FindComponent("P1")->Name(), "P1");
  EXPECT_EQ(v.form4.FindComponent("P2")->Name(), "p2");
  EXPECT_EQ(v.form4.FindComponent("N10")->Name(), "n10");
  EXPECT_EQ(v.form4.FindComponent("n11"), nullptr);
  EXPECT_EQ(v.form4.Labels().size(), 20u);
}

TEST(HighScoreView, ShowsNobodyAndZeroUntilFilled) {
  View v;
  v.form4.FormShow();
  for (int place = 1; place <= 10; ++place) EXPECT_EQ(v.Shown(place), "Niemand|0");
  EXPECT_EQ(v.store.OpenedKey(), kHighScoreKey);
}

TEST(HighScoreView, SplitsNameAtTheFirstSeparatorAndPointsAtTheLast) {
  struct Case {
    const char* stored;
    const char* shown;
  };
  // In a}b}70 the name ends at the first brace and the points start after the last, so b is
  // dropped. Without a brace the whole text lands in both labels.
  const Case cases[] = {{"Anna}1250", "Anna|1250"},
                        {"}500", "|500"},
                        {"a}b}70", "a|70"},
                        {"Jörg}x1", "Jörg|x1"},
                        {"kein Trenner", "kein Trenner|kein Trenner"},
                        {"Bob}", "Bob|"}};
  View v;
  int place = 1;
  for (const Case& c : cases) v.Put(place++, c.stored);
  v.form4.FormShow();
  place = 1;
  for (const Case& c : cases) EXPECT_EQ(v.Shown(place++), c.shown) << c.stored;
}

TEST(HighScoreView, RereadsOnEveryShowAndMissingPlacesKeepTheirCaptions) {
  View v;
  v.Put(1, "Anna}900");
  v.Put(2, "Bob}800");
  v.form4.FormShow();
  v.Put(1, "Cid}950");
  EXPECT_EQ(v.Shown(1), "Anna|900") << "only a showing refreshes";

  v.store.DeleteValue("2");
  v.form4.FormShow();
  EXPECT_EQ(v.Shown(1), "Cid|950");
  EXPECT_EQ(v.Shown(2), "Bob|800");
  EXPECT_EQ(v.Shown(3), "Niemand|0");
}

TEST(HighScoreView, AValueOfAnotherTypeEndsTheFillingAfterThePlacesBeforeIt) {
  View v;
  v.Put(1, "Anna}900");
  v.Put(3, "Cid}700");
  v.Put(4, "Dora}600");
  // Place 2 was never stored and is passed over, then place 3 throws, so the valid entry of place
  // 4 is not reached.
  v.store.WriteOtherType("3");
  try {
    v.form4.FormShow();
    ADD_FAILURE() << "the filling went on";
  } catch (const EStoreError& e) {
    EXPECT_STREQ(e.what(), "Ungültiger Datentyp für '3'");
  }
  EXPECT_EQ(v.Shown(1), "Anna|900");
  EXPECT_EQ(v.Shown(2), "Niemand|0");
  EXPECT_EQ(v.Shown(3), "Niemand|0");
  EXPECT_EQ(v.Shown(4), "Niemand|0") << "places after it are not handled";
}

TEST(HighScoreView, OkHidesIt) {
  View v;
  v.form4.SetVisible(true);
  v.form4.BitBtn1Click();
  EXPECT_FALSE(v.form4.Visible());
}

}  // namespace
}  // namespace korvalo
