// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "levels/level_document.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>

#include "levels/design_rules.h"
#include "levels/level_check.h"
#include "platform/str_to_int.h"

namespace korvalo::levels {
namespace {

namespace fs = std::filesystem;

// Checks the editor's level document: untouched bytes are saved exactly as read, and an edit
// changes only the lines it names. Functions such as MoveItem, SetSection or TakeWall build an
// edit from the document's present state, Do applies it, and Undo and Redo step back and forth
// over it. The tests then look at the bytes, the loader's lines or the bounds of an item.
// Documents come from the shipped levels and the fuzz corpus, from short texts with odd line ends,
// or from the template of a new level.
std::string ReadBytes(const fs::path& path) {
  // Binary mode hands over CR and LF as they stand in the file; text mode would turn CR LF into LF
  // on Windows and hide a difference.
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The shipped levels and the loader's fuzz corpus, each with its bytes.
std::vector<std::pair<std::string, std::string>> LevelFiles() {
  std::vector<std::pair<std::string, std::string>> files;
  for (const char* dir : {KORVALO_GAME_DATA_DIR, KORVALO_LEVEL_CORPUS_DIR}) {
    for (const auto& entry : fs::directory_iterator(dir)) {
      // The game's data directory holds other files too, so only .kvl is taken there; from the
      // corpus every file counts, whatever its name.
      if (entry.path().extension() == ".kvl" || std::string(dir) == KORVALO_LEVEL_CORPUS_DIR) {
        files.emplace_back(entry.path().filename().string(), ReadBytes(entry.path()));
      }
    }
  }
  return files;
}

// Files whose line ends and lengths are out of the ordinary.
const std::vector<std::string> kOddTexts = {
    "",
    "1",
    "1\n2\r\n3\r4",
    "\r\n\r\n\n\r\r",
    "5\n\n",
    std::string("7\r\n\0tail\r\n9", 11),
    "a very long line " + std::string(300, 'x') + "\r\n12",
};

TEST(LevelDocument, SavesUneditedBytesAsTheyWere) {
  auto files = LevelFiles();
  // Guards against a wrong directory, where the loop would pass with hardly a file to read.
  ASSERT_GE(files.size(), 10u);
  for (const std::string& text : kOddTexts) files.emplace_back("odd", text);
  std::string past189;
  // Two hundred lines, more than the 190 a level has, and then text without a line end: what lies
  // behind the level must be kept too.
  for (int i = 0; i < 200; ++i) past189 += std::to_string(i) + "\n";
  files.emplace_back("past189", past189 + "trailing text");

  for (const auto& [name, bytes] : files) {
    SCOPED_TRACE(name);
    const LevelDocument doc = LevelDocument::FromBytes(bytes);
    EXPECT_EQ(doc.Bytes(), bytes);
    EXPECT_EQ(doc.LoaderLines(), SplitLevelText(bytes));
    EXPECT_FALSE(doc.Modified());
  }
}

TEST(LevelDocument, SaveWritesTheFileItOpened) {
  const fs::path dir = fs::temp_directory_path() / "level_document_test";
  fs::create_directories(dir);
  const fs::path path = dir / "odd.kvl";
  const std::string bytes = "1\r\n2\n3\r";
  // The stream is a temporary that closes at the end of this statement, so the bytes are on disk
  // before the document opens the file.
  std::ofstream(path, std::ios::binary) << bytes;
  auto doc = LevelDocument::FromFile(path.string());
  ASSERT_TRUE(doc);
  ASSERT_TRUE(doc->Save(path.string()));
  EXPECT_EQ(ReadBytes(path), bytes);
  EXPECT_FALSE(LevelDocument::FromFile((dir / "missing.kvl").string()));
  // A directory can exist and still not be read as a level; like a missing file it gives no
  // document.
  EXPECT_FALSE(LevelDocument::FromFile(dir.string()));
  fs::remove_all(dir);
}

// Every kind of edit, as the editor makes them.
struct EditCase {
  const char* name;
  // Builds the edit without applying it. The result is empty where the edit cannot be made, as
  // when no wall is left to take.
  std::function<std::optional<Edit>(const LevelDocument&)> make;
};

// Walls go by their number in the file, from 5 to 30, while dots, blocks and pads count from 1 and
// single items use 0.
const std::vector<EditCase> kEdits = {
    {"move a dot",
     [](const LevelDocument& d) {
       return MoveItem(d, {ItemKind::Dot, 3}, 7, -1);
     }},
    {"move the player",
     [](const LevelDocument& d) {
       return MoveItem(d, {ItemKind::Player, 0}, -7, 7);
     }},
    {"move a block",
     [](const LevelDocument& d) {
       return MoveItem(d, {ItemKind::Block, 6}, 1, 1);
     }},
    {"move the crocodile with its limits",
     [](const LevelDocument& d) {
       return MoveItem(d, {ItemKind::Crocodile, 0}, 5, 10);
     }},
    {"move the second pad",
     [](const LevelDocument& d) {
       return MoveItem(d, {ItemKind::Pad, 2}, 3, 4);
     }},
    {"resize a wall",
     [](const LevelDocument& d) {
       return SetWallBounds(d, 18, {40, 50, 60, 17});
     }},
    {"take a wall",
     [](const LevelDocument& d) {
       return TakeWall(d, {100, 100, 17, 80});
     }},
    {"give back a wall", [](const LevelDocument& d) { return GiveBackWall(d, 5); }},
    {"switch the snake on",
     [](const LevelDocument& d) { return SetSection(d, LevelSection::Snake, true); }},
    {"switch the second enemy off",
     [](const LevelDocument& d) { return SetSection(d, LevelSection::Enemy2, false); }},
    {"set the snake's limit",
     [](const LevelDocument& d) {
       return SetValue(d, {ItemKind::Snake, 0}, 2, 33);
     }},
};

TEST(LevelDocument, AnEditChangesOnlyItsOwnLinesAndUndoes) {
  for (const auto& [name, bytes] : LevelFiles()) {
    for (const EditCase& c : kEdits) {
      SCOPED_TRACE(name + ": " + c.name);
      LevelDocument doc = LevelDocument::FromBytes(bytes);
      const auto before = doc.LoaderLines();
      const auto edit = c.make(doc);
      if (!edit) continue;  // no wall left to take
      std::set<int> changed;
      for (const LineWrite& w : edit->writes) {
        // An edit may write text that is already there, such as switching off an enemy that is
        // off. Only lines that really differ count as changed.
        if (doc.Line(w.line) != w.text) changed.insert(w.line);
      }
      // Do reports whether anything changed, so an edit that writes nothing new has to return
      // false.
      EXPECT_EQ(doc.Do(*edit), !changed.empty());
      if (changed.empty()) continue;

      // Read back from the saved bytes: the edit is there and nothing else moved.
      const LevelDocument reread = LevelDocument::FromBytes(doc.Bytes());
      const auto after = reread.LoaderLines();
      const std::size_t lines = std::max(before.size(), after.size());
      // A short file may have grown through the edit. A line missing on one side counts as empty,
      // so the filler lines are not taken for changes.
      for (std::size_t i = 0; i < lines && i < kLevelFileMaxLines; ++i) {
        const std::string was = i < before.size() ? before[i] : "";
        const std::string now = i < after.size() ? after[i] : "";
        EXPECT_EQ(was != now, changed.count(static_cast<int>(i)) == 1) << "line " << i;
      }
      for (const LineWrite& w : edit->writes) EXPECT_EQ(reread.Line(w.line), w.text);
      EXPECT_TRUE(doc.Modified());

      doc.Undo();
      // Compared as bytes, not lines: undo also has to take back lines and line ends that the edit
      // added.
      EXPECT_EQ(doc.Bytes(), bytes);
      EXPECT_FALSE(doc.Modified());
      doc.Redo();
      EXPECT_EQ(doc.Bytes(), reread.Bytes());
    }
  }
}

TEST(LevelDocument, MovesKeepSizesAndCarryPatrolLimits) {
  LevelDocument doc;
  // The crocodile is off in a new level and needs its values before it can be moved.
  doc.Do(SetSection(doc, LevelSection::Crocodile, true));
  const auto croc = doc.Values({ItemKind::Crocodile, 0});
  doc.Do(MoveItem(doc, {ItemKind::Crocodile, 0}, 5, 10));
  const auto moved = doc.Values({ItemKind::Crocodile, 0});
  EXPECT_EQ(*moved[0], *croc[0] + 5);
  // The first value is x and moves by 5; y and both ends of the path move by 10 together, so the
  // path keeps its length and its place around the crocodile.
  for (int i = 1; i < 4; ++i) EXPECT_EQ(*moved[i], *croc[i] + 10) << i;

  const Rect wall = *doc.Bounds({ItemKind::Wall, 5});
  doc.Do(MoveItem(doc, {ItemKind::Wall, 5}, -3, 4));
  EXPECT_EQ(*doc.Bounds({ItemKind::Wall, 5}),
            (Rect{wall.Left - 3, wall.Top + 4, wall.Width, wall.Height}));
}

TEST(LevelDocument, AShortFileGrowsToTheEditedLineWithItsOwnLineEnd) {
  LevelDocument doc = LevelDocument::FromBytes("1\r\n2\r\n3\n4\r\n5");
  doc.Do(SetValue(doc, {ItemKind::Wall, 6}, 3, 42));  // line 7
  EXPECT_EQ(doc.Bytes(), "1\r\n2\r\n3\n4\r\n5\r\n\r\n\r\n42\r\n");
  doc.Undo();
  EXPECT_EQ(doc.Bytes(), "1\r\n2\r\n3\n4\r\n5");

  // After a lone CR an empty line ending in LF would read as part of a CRLF.
  LevelDocument crAtEnd = LevelDocument::FromBytes("\n\r");
  crAtEnd.Do(SetValue(crAtEnd, {ItemKind::Wall, 6}, 3, 42));
  EXPECT_EQ(crAtEnd.Bytes(), "\n\r\r\r\r\r\r42\n");
  EXPECT_EQ(crAtEnd.Line(7), "42");
  LevelDocument crBefore = LevelDocument::FromBytes("a\r\rb\n");
  crBefore.Do({"empty", {{2, ""}}});
  EXPECT_EQ(crBefore.LoaderLines(), (std::vector<std::string>{"a", "", ""}));
  crBefore.Undo();
  EXPECT_EQ(crBefore.Bytes(), "a\r\rb\n");

  LevelDocument empty = LevelDocument::FromBytes("");
  empty.Do(SetValue(empty, {ItemKind::Wall, 5}, 1, 9));
  // An empty text has no line end to follow, and LF is used.
  EXPECT_EQ(empty.Bytes(), "\n9\n");
}

TEST(LevelDocument, SwitchingASectionOnGivesItValuesInSight) {
  LevelDocument doc;
  for (const LevelSectionLines& s : kLevelSections) {
    // The section is taken from its place in the table, so the enum and the table must keep the
    // same order; the loop variable has to stay a reference for the subtraction to work.
    const auto section = static_cast<LevelSection>(&s - kLevelSections.data());
    SCOPED_TRACE(s.tag);
    EXPECT_FALSE(doc.Has(section));
    doc.Do(SetSection(doc, section, true));
    EXPECT_TRUE(doc.Has(section));
    for (int i = 0; i < s.valueLines; ++i) {
      const auto v = doc.Value(s.firstValueLine + i);
      ASSERT_TRUE(v);
      EXPECT_GT(*v, 0);
    }
    // Off and on again: the values it had stay.
    doc.Do(MoveItem(doc, *ItemOfLine(s.firstValueLine), 1, 1));
    const std::string moved = doc.Line(s.firstValueLine);
    doc.Do(SetSection(doc, section, false));
    EXPECT_FALSE(doc.Has(section));
    doc.Do(SetSection(doc, section, true));
    EXPECT_EQ(doc.Line(s.firstValueLine), moved);
  }
}

TEST(LevelDocument, WallsAreTakenUntilNoneIsLeftAndGivenBack) {
  LevelDocument doc;
  const int left = doc.WallsLeft();
  EXPECT_EQ(left, 25);  // the template uses one
  // Each round builds its edit from the document as it is then; an edit made before the previous
  // wall was taken could name the same wall again.
  for (int i = 0; i < left; ++i) ASSERT_TRUE(doc.Do(*TakeWall(doc, {20 + i, 20, 10, 10})));
  EXPECT_EQ(doc.WallsLeft(), 0);
  EXPECT_FALSE(TakeWall(doc, {20, 20, 10, 10}));
  doc.Do(GiveBackWall(doc, 17));
  EXPECT_EQ(doc.WallsLeft(), 1);
  EXPECT_EQ(*doc.Bounds({ItemKind::Wall, 17}), kParkedWall);
  // Wall 17 is the only free one now, so the next edit has to begin at its first line. The edit is
  // only looked at, not applied.
  EXPECT_EQ(TakeWall(doc, {1, 2, 3, 4})->writes.front().line, LevelWallLine(17));
}

TEST(LevelDocument, RemembersWhetherItMatchesTheSavedFile) {
  const fs::path path = fs::temp_directory_path() / "level_document_saved.kvl";
  LevelDocument doc;
  doc.Do(MoveItem(doc, {ItemKind::Dot, 1}, 1, 0));
  EXPECT_EQ(doc.UndoName(), "Punkt 1 verschieben");
  ASSERT_TRUE(doc.Save(path.string()));
  EXPECT_FALSE(doc.Modified());
  doc.Undo();
  // Undoing past the save counts as a change as well: the document no longer matches the file on
  // disk.
  EXPECT_TRUE(doc.Modified());
  EXPECT_EQ(doc.RedoName(), "Punkt 1 verschieben");
  doc.Redo();
  EXPECT_FALSE(doc.Modified());
  // A new edit after undoing past the save leaves the saved state out of reach.
  doc.Undo();
  doc.Do(MoveItem(doc, {ItemKind::Dot, 2}, 1, 0));
  doc.Undo();
  EXPECT_TRUE(doc.Modified());
  // The new edit has replaced the undone one in the redo list.
  EXPECT_EQ(doc.RedoName(), "Punkt 2 verschieben");
  fs::remove(path);
}

TEST(LevelDocument, NamesTheItemOfEveryLineInGermanAndAsTheFileDoes) {
  const struct {
    int line;
    const char* item;
    const char* file;
  } cases[] = {
      {0, "Wand 1", "Shape5"},         {51, "Wand 13", "Shape17"},  {52, "Punkt 1", "p1"},
      {95, "Punkt 22", "p22"},         {96, "Spieler", ""},         {99, "Falle", "tf"},
      {101, "Gegner 1", ""},           {102, "Wand 14", "Shape18"}, {153, "Wand 26", "Shape30"},
      {154, "Gegner 2", ""},           {168, "Block 6", "blo6"},    {169, "Krokodil", ""},
      {173, "Krokodil", ""},           {176, "Extraleben", "l"},    {177, "Schlange", ""},
      {185, "Teleporter 2", "Image2"}, {189, "Falle 2", "tf2"}};
  for (const auto& c : cases) {
    const auto item = ItemOfLine(c.line);
    ASSERT_TRUE(item) << c.line;
    EXPECT_EQ(ItemName(*item), c.item) << c.line;
    EXPECT_EQ(ItemFileName(*item), c.file) << c.line;
  }
  // Lines run from 0 to 189, so 190 is the first that belongs to nothing.
  EXPECT_FALSE(ItemOfLine(190));
}

TEST(LevelDocument, LabelsTheValuesOfEachKindOfItem) {
  using V = std::vector<std::optional<std::int32_t>>;
  // A value that is missing shows as a question mark, and for crocodile and snake the last two
  // values are given as a path.
  const struct {
    ItemRef item;
    V values;
    const char* text;
  } cases[] = {
      {{ItemKind::Wall, 6}, {232, 170, 100, 17}, "x 232, y 170, Breite 100, Höhe 17"},
      {{ItemKind::Dot, 3}, {40, std::nullopt}, "x 40, y ?"},
      {{ItemKind::Crocodile, 0}, {100, 20, 20, 255}, "x 100, y 20, Weg 20 … 255"},
      {{ItemKind::Snake, 0}, {450, 290, 20, 290}, "x 450, y 290, Weg 20 … 290"},
      {{ItemKind::Pad, 2}, {424, 216}, "x 424, y 216"},
  };
  for (const auto& c : cases) EXPECT_EQ(DescribeValues(c.item, c.values), c.text);
}

// Whatever belongs in the playfield stops at its edge, however far it is dragged or nudged;
// a wall may go on into the border and beyond.
TEST(LevelDocument, MovesStopAtTheFieldsEdge) {
  const LevelDocument doc;
  const struct {
    ItemRef item;
    std::int32_t dx, dy;
  } cases[] = {
      {{ItemKind::Dot, 1}, -1000, 0},     {{ItemKind::Dot, 1}, 1000, 0},
      {{ItemKind::Player, 0}, 0, 1000},   {{ItemKind::Trap, 0}, 0, -1000},
      {{ItemKind::Block, 6}, 1000, 1000}, {{ItemKind::Enemy1, 0}, -1000, -1000},
  };
  const Rect& field = levels::kPlayfield;
  for (const auto& c : cases) {
    SCOPED_TRACE(ItemName(c.item) + " by " + std::to_string(c.dx) + ", " + std::to_string(c.dy));
    // A fresh copy for every case, so that no move starts where the one before it ended.
    LevelDocument moved = LevelDocument::FromBytes(doc.Bytes());
    moved.Do(MoveItem(moved, c.item, c.dx, c.dy));
    const Rect r = *moved.Bounds(c.item);
    // Only the edge the item was pushed against is compared; a distance of 0 leaves that direction
    // unchecked.
    if (c.dx < 0) {
      EXPECT_EQ(r.Left, field.Left);
    }
    if (c.dx > 0) {
      EXPECT_EQ(r.Right(), field.Right());
    }
    if (c.dy < 0) {
      EXPECT_EQ(r.Top, field.Top);
    }
    if (c.dy > 0) {
      EXPECT_EQ(r.Bottom(), field.Bottom());
    }
  }
  LevelDocument walls;
  walls.Do(MoveItem(walls, {ItemKind::Wall, 5}, 1000, 0));
  // The wall starts at 232 and goes the full 1000 to 1232, far past the playfield's right edge.
  EXPECT_EQ(walls.Bounds({ItemKind::Wall, 5})->Left, 232 + 1000);
}

// A line the loader cannot read is laid out as 0: the item is where the picture shows it, and a
// move writes a number there.
TEST(LevelDocument, AnItemWithALineThatDoesNotLoadIsWhereThePictureShowsIt) {
  LevelDocument doc;
  // An edit written by hand, because SetValue takes only numbers. The line behind the wall's first
  // is its top.
  doc.Do({"kaputt", {{LevelWallLine(5) + 1, "abc"}}});
  EXPECT_EQ(*doc.Bounds({ItemKind::Wall, 5}), (Rect{232, 0, 100, 17}));
  doc.Do(MoveItem(doc, {ItemKind::Wall, 5}, 0, 30));
  // The unreadable top counts as 0, so moving by 30 writes 0 + 30.
  EXPECT_EQ(doc.Line(LevelWallLine(5) + 1), "30");
}

// A new level shows every item it has: in the playfield, none parked out of reach.
TEST(LevelDocument, ANewLevelHasEveryItemInThePlayfield) {
  const LevelDocument doc;
  const Rect& field = levels::kPlayfield;
  for (const ItemRef& item : AllItems()) {
    if (!doc.Exists(item)) continue;
    // A new level uses one of its 26 walls; the others are parked and waiting to be taken.
    if (item.kind == ItemKind::Wall && IsParkedWall(*doc.Bounds(item))) continue;
    SCOPED_TRACE(ItemName(item));
    const Rect r = *doc.Bounds(item);
    EXPECT_TRUE(r.Left >= field.Left && r.Top >= field.Top && r.Right() <= field.Right() &&
                r.Bottom() <= field.Bottom());
  }
  const levels::CheckReport report = levels::CheckLevelText(doc.Bytes());
  EXPECT_TRUE(report.Sound());
  for (const levels::Finding& f : report.findings) {
    // Even a note that the trap or a block is parked fails here, although it would leave the level
    // sound.
    if (f.item == "trap tf" || f.item.starts_with("blo")) ADD_FAILURE() << f.text;
  }
  EXPECT_TRUE(report.contents.ends_with(", 1 trap")) << report.contents;
}

}  // namespace
}  // namespace korvalo::levels
