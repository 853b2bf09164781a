// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QColor>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>

#include "levels/level_check.h"
#include "levels/level_render.h"
#include "render/qt_pixels.h"

namespace korvalo::levels {
namespace {

namespace fs = std::filesystem;

// A small sound level: every placed wall and block parked, the 22 dots in a row across the open
// playfield, the player top left, the enemy on the right, the trap in the top right corner.
std::vector<std::string> OpenLevel(const std::map<int, std::string>& changes) {
  // The values go in by line number, counted from 0: walls on 0 to 51, dots on 52 to 95, then
  // player, trap and enemy in pairs up to 101, and the second group of walls on 102 to 153. The
  // tests address lines by these numbers, so a value added or dropped here shifts every change
  // behind it.
  std::vector<int> v;
  for (int wall = 0; wall < 13; ++wall) v.insert(v.end(), {700, 700, 10, 10});
  // The dots stand 22 pixels apart: p1 at x 40, p5 at 40 + 22 * 4 = 128, p22 at 40 + 22 * 21 =
  // 502.
  for (int dot = 0; dot < 22; ++dot) v.insert(v.end(), {40 + 22 * dot, 300});
  v.insert(v.end(), {60, 60, 480, 40, 450, 150});
  for (int wall = 0; wall < 13; ++wall) v.insert(v.end(), {700, 700, 10, 10});
  std::vector<std::string> lines;
  for (int value : v) lines.push_back(std::to_string(value));
  lines.insert(lines.end(), {"", "0", "0"});  // no second enemy
  for (int block = 0; block < 6; ++block) lines.insert(lines.end(), {"700", "760"});
  lines.resize(190, "");
  // Applied last, so a change wins over the value set above. The index is not checked: a line must
  // lie between 0 and 189.
  for (const auto& [line, text] : changes) lines[static_cast<std::size_t>(line)] = text;
  return lines;
}

// A closed room around dot p1 (moved inside it): four walls of 10 pixels around 200..300 x
// 100..200. `door` opens the left wall between y 140 and 140 + door.
std::map<int, std::string> Room(int door = 0) {
  std::map<int, std::string> c;
  // Writes left, top, width and height to four lines in a row. The line number is a copy, so each
  // call starts from the number it is given.
  auto wall = [&](int line, int x, int y, int w, int h) {
    for (int v : {x, y, w, h}) c[line++] = std::to_string(v);
  };
  wall(0, 200, 100, 100, 10);                // Shape5, top
  wall(4, 200, 190, 100, 10);                // Shape6, bottom
  wall(8, 290, 100, 10, 100);                // Shape7, right
  wall(12, 200, 100, 10, 40);                // Shape8, left above the door
  // The lower part ends at y 200 whatever the door: without one it runs from 140 for 60 pixels and
  // meets the upper part, with a door of 14 it runs from 154 for 46.
  wall(16, 200, 140 + door, 10, 60 - door);  // Shape9, left below it
  c[52] = "246";
  c[53] = "146";
  return c;
}

// Where both maps name the same line the text of the second wins. The first map is taken by value,
// so the caller's own stays as it was.
std::map<int, std::string> With(std::map<int, std::string> a, const std::map<int, std::string>& b) {
  for (const auto& [line, text] : b) a[line] = text;
  return a;
}

// One fault a level must produce. Faults are compared with these by position, so the entries have
// to stand in the order in which the check reports them.
struct Expected {
  int line;  // counted from 0
  // Only a part of the message, so wording around it may change without breaking the case.
  std::string says;
};

// Gives each test a directory of its own for level files and removes it afterwards. Tests that
// check a level only in memory can do without it and use a plain TEST.
class KvlCheck : public ::testing::Test {
 protected:
  void SetUp() override {
    // The random number keeps two runs of the same test apart, for example from two build trees at
    // once; with the test name alone one run would delete the other's files.
    std::random_device entropy;
    dir_ = fs::temp_directory_path() /
           ("kvl_check_" +
            std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "_" +
            std::to_string(entropy()));
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  // Every call makes a new file, lev1.kvl, lev2.kvl and so on, so a test can write a level for
  // each of its cases. The stream closes on return, before the caller opens the path.
  std::string Write(const std::vector<std::string>& lines) {
    const fs::path path = dir_ / ("lev" + std::to_string(++files_) + ".kvl");
    std::ofstream out(path);
    for (const std::string& line : lines) out << line << "\n";
    return path.string();
  }

  // Keeps the order of the report, which the tests rely on when they compare by index. The
  // findings are copied, so the report passed in may be a temporary.
  static std::vector<Finding> Only(const CheckReport& report, Severity severity) {
    std::vector<Finding> found;
    for (const Finding& f : report.findings) {
      if (f.severity == severity) found.push_back(f);
    }
    return found;
  }

  fs::path dir_;
  // Raised before it is used, so the first file of a test is number 1.
  int files_ = 0;
};

TEST_F(KvlCheck, FindsEachDesignFaultOnTheLineItIsAbout) {
  // A case is a set of changes to the open level plus the complete list of faults they cause; an
  // empty list means the level must stay sound.
  struct Case {
    std::string what;
    std::map<int, std::string> changes;
    std::vector<Expected> faults;
  };
  const std::vector<Case> cases = {
      {"the open level", {}, {}},
      {"a dot in a closed room", Room(), {{52, "dot p1 can never be eaten"}}},
      // The player's wall box is rows PY+3 .. PY+10: a door of 7 rows lets nobody through, one of
      // 14 lets the player through wherever its 7-pixel steps fall.
      {"a door narrower than the player's wall box", Room(7), {{52, "dot p1 can never be eaten"}}},
      {"a door as wide as two steps", Room(14), {}},
      {"a teleporter pad inside the room",
       With(Room(), {{182, "BI"}, {183, "100"}, {184, "250"}, {185, "240"}, {186, "140"}}),
       {}},
      {"both pads inside the room",
       With(Room(), {{182, "BI"}, {183, "220"}, {184, "120"}, {185, "240"}, {186, "140"}}),
       {{52, "dot p1 can never be eaten"}, {183, "pads can never be reached"}}},
      {"the pickup inside the room",
       With(Room(), {{174, "EL"}, {175, "230"}, {176, "160"}}),
       {{52, "dot p1"}, {175, "pickup can never be taken"}}},
      {"a trap on a dot", {{98, "120"}, {99, "292"}}, {{60, "dot p5 can never be eaten"}}},
      {"a dot in the border",
       {{94, "5"}},
       {{94, "dot p22 is not wholly inside the playfield"}, {94, "dot p22 can never be eaten"}}},
      {"a wall in the border", {{0, "2"}, {1, "100"}}, {{0, "Shape5 lies in the border"}}},
      {"a wall without width", {{0, "300"}, {1, "100"}, {2, "0"}}, {{0, "Shape5 is 0 x 10"}}},
      {"the player starting in a wall",
       {{0, "65"}, {1, "65"}, {2, "20"}, {3, "20"}},
       {{96, "the player's start touches the wall Shape5"}}},
      {"the player starting on the trap",
       {{98, "70"}, {99, "70"}},
       {{96, "the player's start touches the trap tf"}}},
      {"the enemy starting in a block",
       {{157, "455"}, {158, "155"}},
       {{100, "the first enemy's start touches the block blo1"}}},
      {"the enemy starting under a wall",
       {{0, "455"}, {1, "140"}, {2, "30"}, {3, "10"}},
       {{100, "the first enemy's start touches the wall Shape5"}}},
      {"the enemy starting on the player",
       {{100, "72"}, {101, "48"}},
       {{100, "the first enemy catches the player at the start"}}},
      {"the second enemy starting in a block",
       {{154, "ZW"}, {155, "300"}, {156, "150"}, {159, "305"}, {160, "155"}},
       {{155, "the second enemy's start touches the block blo2"}}},
      {"a walking crocodile",
       {{169, "300"}, {170, "100"}, {171, "0"}, {172, "300"}, {173, "KRO"}},
       {}},
      {"a crocodile that jumps back at once",
       {{169, "300"}, {170, "100"}, {171, "100"}, {172, "105"}, {173, "KRO"}},
       {{171, "the crocodile stands still"}}},
      {"a crocodile beside the playfield",
       {{169, "540"}, {170, "100"}, {171, "0"}, {172, "300"}, {173, "KRO"}},
       {{169, "the crocodile's column is not inside the playfield"}}},
      {"a snake that jumps back at once",
       {{177, "SCHL"}, {178, "300"}, {179, "200"}, {180, "100"}, {181, "104"}},
       {{181, "the snake stands still"}}},
      {"a tag in the wrong letter case", {{154, "zw"}}, {{154, "'zw' is not the tag \"ZW\""}}},
  };
  for (const Case& c : cases) {
    const CheckReport report = CheckLevelFile(Write(OpenLevel(c.changes)));
    // Compares the whole report, parked items included, so reading from a file and checking lines
    // in memory cannot drift apart.
    EXPECT_TRUE(report == CheckLevelLines(OpenLevel(c.changes))) << c.what << ": in memory";
    const std::vector<Finding> faults = Only(report, Severity::Fault);
    // The count has to match before the loop below indexes both lists side by side. A mismatch
    // ends the test here, and later cases do not run.
    ASSERT_EQ(faults.size(), c.faults.size())
        << c.what << ": first is " << (faults.empty() ? "-" : faults[0].text);
    for (std::size_t i = 0; i < faults.size(); ++i) {
      EXPECT_EQ(faults[i].line, c.faults[i].line) << c.what << ": " << faults[i].text;
      EXPECT_NE(faults[i].text.find(c.faults[i].says), std::string::npos)
          << c.what << ": " << faults[i].text;
      EXPECT_FALSE(faults[i].german.empty()) << c.what << ": " << faults[i].text;
    }
    // Nearly all walls and blocks of these levels are parked and reported as such; those findings
    // must not make a level unsound.
    EXPECT_EQ(report.Sound(), c.faults.empty()) << c.what;
  }
}

// The editor speaks the game's language: each finding has its German sentence, the part named
// as in the English one.
TEST_F(KvlCheck, SaysTheFirstFaultInGermanToo) {
  // Compares the full sentence of the first fault only, since a level may have more: p22 moved to
  // x 5 is both outside the playfield and out of reach.
  const std::vector<std::pair<std::map<int, std::string>, std::string>> cases = {
      {Room(), "Punkt 1 kann nie gegessen werden"},
      {{{94, "5"}}, "Punkt 22 liegt nicht ganz im Spielfeld (x 17..547, y 17..342)"},
      {{{0, "300"}, {1, "100"}, {2, "0"}},
       "Wand 1 ist 0 x 10 groß: unsichtbar, hält aber weiter auf, was seine Kante berührt"},
      {{{0, "65"}, {1, "65"}, {2, "20"}, {3, "20"}}, "Der Start des Spielers berührt Wand 1"},
      {{{157, "455"}, {158, "155"}}, "Der Start des ersten Gegners berührt Block 1"},
      {{{100, "72"}, {101, "48"}}, "Der erste Gegner fängt den Spieler schon beim Start"},
      {{{169, "540"}, {170, "100"}, {171, "0"}, {172, "300"}, {173, "KRO"}},
       "Die Bahn des Krokodils liegt nicht im Spielfeld"},
      {{{169, "300"}, {170, "100"}, {171, "100"}, {172, "105"}, {173, "KRO"}},
       "Das Krokodil steht still: CrocStartY + 5 = 105 liegt nicht über CrocEndY = 105"},
      {{{154, "zw"}},
       "'zw' ist nicht die Marke \"ZW\" (Groß- und Kleinschreibung und Leerzeichen zählen), also "
       "bleibt dieser Teil aus"},
      {{{2, "x"}}, "Hier bricht das Spiel das Laden ab: 'x' ist kein gültiger Integerwert."},
  };
  for (const auto& [changes, german] : cases) {
    const std::vector<Finding> faults = Only(CheckLevelLines(OpenLevel(changes)), Severity::Fault);
    // Stops the test on an empty list, as the next line reads its first element.
    ASSERT_FALSE(faults.empty()) << german;
    EXPECT_EQ(faults[0].german, german) << faults[0].text;
  }
}

// The editor names things as its author sees them, by its own count; kvl keeps the file's names.
TEST_F(KvlCheck, SaysWhoTouchesWhatInTheEditorsWordsAndTheFilesToo) {
  const struct {
    std::map<int, std::string> changes;
    const char* english;
    const char* german;
  } cases[] = {
      {{{102, "65"}, {103, "65"}, {104, "20"}, {105, "20"}},
       "the player's start touches the wall Shape18",
       "Der Start des Spielers berührt Wand 14"},
      {{{96, "10"}, {97, "60"}},
       "the player's start touches the wall Shape4",
       "Der Start des Spielers berührt den Rand"},
      {{{96, "480"}, {97, "45"}},
       "the player's start touches the trap tf",
       "Der Start des Spielers berührt die Falle"},
  };
  for (const auto& c : cases) {
    const std::vector<Finding> faults =
        Only(CheckLevelLines(OpenLevel(c.changes)), Severity::Fault);
    // Looked up by its English text rather than by position, so another fault in the same level
    // does not matter.
    const auto touch = std::find_if(faults.begin(), faults.end(),
                                    [&](const Finding& f) { return f.text == c.english; });
    ASSERT_NE(touch, faults.end()) << c.english;
    EXPECT_EQ(touch->german, c.german);
  }
}

// A trap parked outside the window is out of play: the level's contents do not count it.
TEST_F(KvlCheck, CountsOnlyTheTrapsInPlay) {
  const std::map<int, std::string> parked = {{98, "700"}, {99, "820"}};
  const std::map<int, std::string> second = {{187, "TF2"}, {188, "300"}, {189, "200"}};
  const struct {
    std::map<int, std::string> changes;
    const char* traps;
  } cases[] = {
      {{}, "1 trap"},
      {parked, "no trap"},
      {With(parked, second), "1 trap"},
      {second, "2 traps"},
  };
  for (const auto& c : cases) {
    const CheckReport report = CheckLevelLines(OpenLevel(c.changes));
    EXPECT_TRUE(report.Sound()) << c.traps;
    // The comma and blank belong to the match, so the number is compared whole: "11 trap" would
    // not pass for "1 trap".
    EXPECT_TRUE(report.contents.ends_with(std::string(", ") + c.traps)) << report.contents;
  }
}

TEST_F(KvlCheck, CallsWallsAndBlocksOutsideTheWindowParked) {
  // Shape5 is 10 wide and ends at x -30, left of the window. It counts as parked just like the
  // walls at 700, which gives all 26 walls and 6 blocks.
  const CheckReport report = CheckLevelFile(Write(OpenLevel({{0, "-40"}, {1, "100"}})));
  const std::vector<Finding> parked = Only(report, Severity::Parked);
  ASSERT_EQ(parked.size(), 26u + 6u);
  // The text of a parked finding is the bare name, and the list runs from the first wall to the
  // last block.
  EXPECT_EQ(parked[0].text, "Shape5");
  EXPECT_EQ(parked[0].line, 0);
  EXPECT_EQ(parked.back().text, "blo6");
  EXPECT_TRUE(report.Sound());
}

// The loader's own order: the second group of walls comes before the dots.
TEST_F(KvlCheck, ListsEveryLineTheLoaderStopsOnInTheOrderItReadsThem) {
  const CheckReport report = CheckLevelFile(Write(OpenLevel({{2, "x"}, {60, ""}, {110, "1 2"}})));
  const std::vector<Finding> faults = Only(report, Severity::Fault);
  ASSERT_EQ(faults.size(), 3u);
  EXPECT_EQ(faults[0].line, 2);
  EXPECT_EQ(faults[0].text,
            "the loader stops here (Shape5 width): 'x' ist kein gültiger Integerwert.");
  EXPECT_EQ(faults[1].line, 110);
  EXPECT_NE(faults[1].text.find("would stop here next (Shape20 left): '1 2'"), std::string::npos);
  EXPECT_EQ(faults[2].line, 60);
  EXPECT_NE(faults[2].text.find("(p5 left): ''"), std::string::npos);
}

TEST_F(KvlCheck, ReportsAFileTooShortAtItsFirstMissingLine) {
  std::vector<std::string> lines = OpenLevel({});
  lines.resize(120);
  const CheckReport report = CheckLevelFile(Write(lines));
  const std::vector<Finding> faults = Only(report, Severity::Fault);
  ASSERT_FALSE(faults.empty());
  EXPECT_EQ(faults[0].line, 120);
  EXPECT_NE(faults[0].text.find("the file has no such line"), std::string::npos);
}

TEST_F(KvlCheck, ReportsAFileItCannotRead) {
  const CheckReport report = CheckLevelFile((dir_ / "missing.kvl").string());
  ASSERT_EQ(report.findings.size(), 1u);
  // A finding about the file as a whole has no line to point at and carries -1.
  EXPECT_EQ(report.findings[0].line, -1);
  EXPECT_FALSE(report.Sound());
}

// What an editor marks: the line from 1, the part it belongs to and what kind of finding it is,
// with the message as `kvl check` prints it.
TEST(LevelCheckInMemory, NamesTheLinePartAndKindOfEachFinding) {
  struct Case {
    std::string what;
    std::map<int, std::string> changes;
    int editorLine;
    std::string item;
    FindingKind kind;
    std::string message;
  };
  const std::vector<Case> cases = {
      {"a load stop",
       {{2, "x"}},
       3,
       "Shape5",
       FindingKind::LoadStop,
       "the loader stops here (Shape5 width): 'x' ist kein gültiger Integerwert."},
      {"a dot a wall cuts off", Room(), 53, "p1", FindingKind::UnreachableDot,
       "dot p1 can never be eaten"},
      {"the player starting on the trap",
       {{98, "70"}, {99, "70"}},
       97,
       "player start",
       FindingKind::DesignRule,
       "the player's start touches the trap tf"},
      {"the enemy starting in a block",
       {{157, "455"}, {158, "155"}},
       101,
       "first enemy",
       FindingKind::DesignRule,
       "the first enemy's start touches the block blo1"},
      {"a block in the border",
       {{157, "-10"}, {158, "100"}},
       158,
       "blo1",
       FindingKind::DesignRule,
       "block blo1 lies in the border, where no enemy comes"},
      {"a tag in the wrong letter case",
       {{154, "zw"}},
       155,
       "second enemy",
       FindingKind::DesignRule,
       "'zw' is not the tag \"ZW\" (letter case and blanks count), so this part is off"},
      {"a crocodile that jumps back at once",
       {{169, "300"}, {170, "100"}, {171, "100"}, {172, "105"}, {173, "KRO"}},
       172,
       "crocodile",
       FindingKind::DesignRule,
       "the crocodile stands still: CrocStartY + 5 = 105 is not above CrocEndY = 105"},
  };
  for (const Case& c : cases) {
    const CheckReport report = CheckLevelLines(OpenLevel(c.changes));
    // With exactly one fault the search below is sure to find it, and what it finds is the one the
    // case means. Parked findings may stand before it in the list.
    ASSERT_EQ(report.Faults(), 1) << c.what;
    const auto fault = std::ranges::find(report.findings, Severity::Fault, &Finding::severity);
    EXPECT_EQ(fault->EditorLine(), c.editorLine) << c.what;
    EXPECT_EQ(fault->item, c.item) << c.what;
    EXPECT_EQ(fault->kind, c.kind) << c.what;
    EXPECT_EQ(fault->text, c.message) << c.what;
  }
}

TEST(LevelCheckInMemory, ShowsWhereThePlayerCanGo) {
  // Inside the room's walls (200..300 x 100..200), with the player's sprite wholly within.
  auto inRoom = [](const PlayerPlace& p) {
    // The player's sprite counts as 15 pixels each way. The limits are the outer edges of the
    // walls, so even a place overlapping a wall from inside would be noticed.
    return p.x > 200 && p.x + 15 < 300 && p.y > 100 && p.y + 15 < 200;
  };
  const CheckReport closed = CheckLevelLines(OpenLevel(Room()));
  // The start itself belongs to the reachable places.
  EXPECT_NE(std::ranges::find(closed.reachable, PlayerPlace{60, 60}), closed.reachable.end());
  // Thirty steps of 7 pixels each way lead to 270, 270, below the room's bottom edge at 200: the
  // room closes off its inside and not the way around it.
  EXPECT_NE(std::ranges::find(closed.reachable, PlayerPlace{60 + 7 * 30, 60 + 7 * 30}),
            closed.reachable.end());
  EXPECT_EQ(std::ranges::count_if(closed.reachable, inRoom), 0);

  // The same room with a door of 14 rows; now at least one place inside must turn up.
  const CheckReport open = CheckLevelLines(OpenLevel(Room(14)));
  EXPECT_GT(std::ranges::count_if(open.reachable, inRoom), 0);

  // A level that does not load has no places at all, not even the start.
  EXPECT_TRUE(CheckLevelLines(OpenLevel({{2, "x"}})).reachable.empty()) << "a level that stops";
}

// The text is split as the game splits a file: CR LF line ends and no last line end change
// nothing.
TEST(LevelCheckInMemory, ReadsTheTextAsTheGameReadsAFile) {
  const std::vector<std::string> lines = OpenLevel(With(Room(), {{60, "p5"}}));
  std::string text;
  for (const std::string& line : lines) text += (text.empty() ? "" : "\r\n") + line;
  const CheckReport report = CheckLevelText(text);
  EXPECT_TRUE(report == CheckLevelLines(lines));
  ASSERT_EQ(report.Faults(), 1);
  EXPECT_EQ(report.findings[0].EditorLine(), 61);
}

TEST(KvlShippedLevels, AreAllSound) {
  for (int n = 1; n <= 10; ++n) {
    const std::string path =
        std::string(KORVALO_GAME_DATA_DIR) + "/lev" + std::to_string(n) + ".kvl";
    const CheckReport report = CheckLevelFile(path);
    // Parked walls and blocks are allowed in the game's levels. Each fault is reported on its own,
    // with its line counted from 1.
    for (const Finding& f : report.findings) {
      EXPECT_NE(f.severity, Severity::Fault) << path << ":" << f.line + 1 << ": " << f.text;
    }
  }
}

TEST_F(KvlCheck, RendersTrapsRedBlocksDashedAndMoversAtTheirStarts) {
  const RenderedLevel rendered = RenderLevel(Write(OpenLevel({{157, "100"},
                                                              {158, "200"},
                                                              {169, "300"},
                                                              {170, "100"},
                                                              {171, "0"},
                                                              {172, "200"},
                                                              {173, "KRO"}})));
  ASSERT_TRUE(rendered.error.empty()) << rendered.error;
  const QImage image = ImageOver(rendered.image);
  EXPECT_EQ(image.size(), QSize(565, 360));
  // The trap starts at 480, 40, so this pixel lies 12 in and 12 down.
  EXPECT_EQ(QColor(image.pixel(492, 52)), QColor(255, 0, 0)) << "the trap's middle is red";
  EXPECT_NE(QColor(image.pixel(67, 67)), QColor(0, 0, 0)) << "the player at its start";
  EXPECT_NE(QColor(image.pixel(457, 157)), QColor(0, 0, 0)) << "the enemy at its start";
  EXPECT_EQ(QColor(image.pixel(100, 200)), QColor(0x80, 0x80, 0xFF)) << "a block's dashed corner";
  // Row 251 lies beyond the path's end at 200, and the column is still drawn there. At row 130 the
  // crocodile covers it, which the next check relies on.
  EXPECT_EQ(QColor(image.pixel(312, 251)), QColor(0, 0xC0, 0)) << "the crocodile's column";
  EXPECT_NE(image.pixel(312, 130), QColor(0, 0xC0, 0).rgb()) << "the crocodile itself";

  EXPECT_FALSE(RenderLevel(Write(OpenLevel({{5, "x"}}))).error.empty());
}

}  // namespace
}  // namespace korvalo::levels
