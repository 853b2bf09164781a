// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Input nobody should give the game, given on purpose: levels whose every value lies at the ends of
// the 32-bit range, and high-score entries written by hand. The game says what is wrong, keeps
// running and loses nothing; under the sanitizer build its arithmetic stays defined throughout.
#include <gtest/gtest.h>

#include <climits>
#include <fstream>
#include <string>
#include <vector>

#include "core/fakes.h"
#include "core/level_fixture.h"
#include "platform/key_codes.h"

namespace korvalo {
namespace {

using testing::FormFixture;

std::vector<std::string> ShippedLevelLines(const std::string& name) {
  std::ifstream in(std::string(KORVALO_GAME_DATA_DIR) + "/" + name, std::ios::binary);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

bool IsNumber(const std::string& line) {
  try {
    StrToInt(line);
    return true;
  } catch (const EConvertError&) {
    return false;
  }
}

struct ExtremeLevel {
  const char* what;
  std::int32_t (*value)(int line);  // the value put on each number line of the level
};

// The last level (it holds every optional part, so every figure moves) with its numbers replaced.
TEST(BadLevelValues, TheEndsOfTheIntegerRangeLoadAndPlayWithoutFault) {
  const std::vector<std::string> shipped = ShippedLevelLines("lev10.kvl");
  ASSERT_EQ(shipped.size(), 190u);
  const ExtremeLevel cases[] = {
      {"INT_MIN everywhere", [](int) { return INT_MIN; }},
      {"INT_MAX everywhere", [](int) { return INT_MAX; }},
      {"INT_MIN and INT_MAX by turns", [](int line) { return line % 2 == 0 ? INT_MIN : INT_MAX; }},
      {"one step before the wrap",
       [](int line) { return line % 2 == 0 ? INT_MAX - 3 : INT_MIN + 3; }},
      {"sizes at the ends, places in the window",
       [](int line) { return line % 4 < 2 ? 100 + line : (line % 3 == 0 ? INT_MIN : INT_MAX); }},
  };
  for (const ExtremeLevel& c : cases) {
    SCOPED_TRACE(c.what);
    testing::TempDir dir;
    std::vector<std::string> lines = shipped;
    for (std::size_t i = 0; i < lines.size(); ++i) {
      if (IsNumber(lines[i])) lines[i] = std::to_string(c.value(static_cast<int>(i)));
    }
    const std::string file = (dir.Path() / "extrem.kvl").string();
    testing::WriteLines(file, lines);

    // Test mode starts the level at once.
    FormFixture f({"T", file});
    f.form.FormShow();
    ASSERT_TRUE(f.host.shown.empty()) << f.host.shown.front();
    EXPECT_EQ(f.form.PlayerX, c.value(96));
    EXPECT_EQ(f.form.Enemy1Y, c.value(101));
    ASSERT_TRUE(f.form.Timer1.Enabled() && f.form.Timer2.Enabled());

    // Ten seconds of play with the player running in every direction and the beam pressed.
    const std::uint16_t keys[] = {VK_LEFT, VK_UP, VK_RIGHT, VK_DOWN, VK_HOME, VK_END};
    for (int second = 0; second < 10; ++second) {
      f.form.FormKeyDown(keys[second % std::size(keys)]);
      f.clock.AdvanceBy(1000);
    }
    // The game stands or goes on as its rules say (a player outside the window stops it), and
    // no error box was needed; a new game starts the level again.
    for (const std::string& box : f.host.shown) {
      EXPECT_EQ(box.rfind("error:", 0), std::string::npos) << box;
    }
    f.form.NeuesSpiel1Click();
    EXPECT_TRUE(f.form.Timer1.Enabled() && f.form.Timer2.Enabled());
    EXPECT_EQ(f.form.PlayerX, c.value(96));
  }
}

// Entries written into the table by hand. The offer stops on what it cannot compare, with the
// conversion's message and nothing changed; what it can compare it takes as points.
TEST(BadHighScoreEntries, AnEntryWithoutItsSeparatorIsComparedByAllOfItsText) {
  struct Case {
    std::string stored;
    const char* error;  // nullptr: the entry is compared
    std::vector<std::string> after;
  };
  const Case cases[] = {
      {"Anna1250", "'Anna1250' ist kein gültiger Integerwert.", {"Anna1250"}},
      {"1250", nullptr, {"1250", "Neu}700"}},
      {"300", nullptr, {"Neu}700", "300"}},
      {" -5", nullptr, {"Neu}700", " -5"}},
      {"Anna}99999999999", "'99999999999' ist kein gültiger Integerwert.", {"Anna}99999999999"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    FormFixture f;
    f.store.OpenKey(kHighScoreKey);
    f.store.WriteString("1", c.stored);
    f.form.DisplayScore = 700;
    f.host.yesNoAnswers = {true};
    f.host.inputAnswers = {"Neu"};
    if (c.error != nullptr) {
      try {
        f.form.OfferHighScore();
        ADD_FAILURE() << "the offer went on";
      } catch (const EConvertError& e) {
        EXPECT_EQ(std::string(e.what()), c.error);
      }
      EXPECT_EQ(f.form.DisplayScore, 700) << "the scores are not reset after a failed offer";
    } else {
      f.form.OfferHighScore();
      EXPECT_EQ(f.form.DisplayScore, 0);
    }
    std::vector<std::string> table;
    for (int n = 1; n <= kHighScorePlaces && f.store.ValueExists(std::to_string(n)); ++n)
      table.push_back(f.store.ReadString(std::to_string(n)));
    EXPECT_EQ(table, c.after);
  }
}

}  // namespace
}  // namespace korvalo
