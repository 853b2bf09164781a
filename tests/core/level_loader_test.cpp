// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <random>

#include "core/fakes.h"
#include "game/data_files.h"
#include "game/form1.h"
#include "game/level_file.h"
#include "platform/str_to_int.h"

#ifndef _WIN32
#include <sys/stat.h>  // mkfifo
#endif

namespace korvalo {
namespace {

namespace fs = std::filesystem;
using testing::FormFixture;

// Checks how a form takes over a level file: which line ends up in which field, what a bad or
// unreadable file leaves behind, and how much of a file is read at all. Level builds lines whose
// numbers reveal where they came from, Targets says which field each value line feeds, and
// ReadingOrder gives the sequence in which they are read. Together they let a test predict every
// field after a load that stopped halfway. Message boxes are compared through the fixture's host,
// which records them as text. A last test covers the search for data files.
constexpr const char* kCannotOpenBox = "message: Level-Datei kann nicht geöffnet werden.";

// A fresh folder of the test's own under the temporary folder.
fs::path TestFolder(const std::string& kind) {
  // The random number keeps repeated or parallel runs of the same test from sharing a folder.
  std::random_device entropy;
  const fs::path dir =
      fs::temp_directory_path() /
      (kind + "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name() + "_" +
       std::to_string(entropy()));
  fs::create_directories(dir);
  return dir;
}

// Tests compare the whole message, so they also pin down which line stopped the load.
std::string NotAnInteger(const std::string& text) {
  return "'" + text + "' ist kein gültiger Integerwert.";
}

// A level file's lines: each line holds `base` plus its own number, the six tags switch all
// optional parts on, and `changes` replaces lines by number.
std::vector<std::string> Level(const std::map<int, std::string>& changes = {}, int count = 190,
                               int base = 1000) {
  std::vector<std::string> lines;
  for (int i = 0; i < count; ++i) lines.push_back(std::to_string(base + i));
  for (const LevelSectionLines& s : kLevelSections) {
    // A file shorter than the tag's line simply lacks that tag.
    if (s.tagLine < count) lines[static_cast<std::size_t>(s.tagLine)] = s.tag;
  }
  // Changes come after the tags so that a test can overwrite a tag as well as a value. A change
  // beyond the end of the file is dropped rather than making the file longer.
  for (const auto& [line, text] : changes) {
    if (line < count) lines[static_cast<std::size_t>(line)] = text;
  }
  return lines;
}

// All optional parts off.
std::map<int, std::string> WithoutSections() {
  std::map<int, std::string> off;
  for (const LevelSectionLines& s : kLevelSections) off[s.tagLine] = "-";
  return off;
}

// Optional parts have no common switch: some are a flag that must be 1, others the visibility of
// their control.
bool SectionOn(const TForm1& f, LevelSection section) {
  switch (section) {
    case LevelSection::Enemy2:
      return f.HasEnemy2 == 1;
    case LevelSection::Crocodile:
      return f.HasCroc == 1;
    case LevelSection::ExtraLife:
      return f.l.Visible();
    case LevelSection::Snake:
      return f.HasSnake == 1;
    case LevelSection::Pads:
      // True only when both images and bi are on, so a false result does not prove that all three
      // are off.
      return f.Image1.Visible() && f.Image2.Visible() && f.bi.Enabled();
    case LevelSection::Trap2:
      return f.tf2.Visible();
  }
  return false;
}

// Every place a value of the file goes to: the line it comes from and the line after whose
// reading it is set (a later line for the copied start positions).
struct Target {
  std::string name;
  int line;
  int setAfter;
  std::function<std::int32_t(const TForm1&)> get;
};

std::vector<Target> Targets() {
  std::vector<Target> t;
  auto bounds = [&](const std::string& name, int line, int fields,
                    std::function<const TControl&(const TForm1&)> c) {
    // With two fields only Left and Top are covered, with four also Width and Height, in the order
    // of the file's lines.
    const std::function<std::int32_t(const TControl&)> field[] = {
        &TControl::Left, &TControl::Top, &TControl::Width, &TControl::Height};
    for (int i = 0; i < fields; ++i) {
      // The getter outlives this call, so it holds its own copies of c and the field pointer
      // instead of references to locals.
      t.push_back({name + "." + std::to_string(i), line + i, line + i,
                   [c, get = field[i]](const TForm1& f) { return get(c(f)); }});
    }
  };
  // The default of -1 means the variable is set as soon as its own line has been read.
  auto var = [&](const std::string& name, int line, std::int32_t TForm1::*member, int after = -1) {
    t.push_back(
        {name, line, after < 0 ? line : after, [member](const TForm1& f) { return f.*member; }});
  };
  for (int n = kFirstPlacedWall; n <= kLastPlacedWall; ++n) {
    bounds("Shape" + std::to_string(n), LevelWallLine(n), 4,
           [n](const TForm1& f) -> const TControl& { return f.Shape(n); });
  }
  for (int n = 1; n <= TForm1::kDots; ++n) {
    bounds("p" + std::to_string(n), LevelDotLine(n), 2,
           [n](const TForm1& f) -> const TControl& { return f.Dot(n); });
  }
  for (int n = 1; n <= TForm1::kBlocks; ++n) {
    bounds("blo" + std::to_string(n), LevelBlockLine(n), 2,
           [n](const TForm1& f) -> const TControl& { return f.Block(n); });
  }
  var("PlayerX", 96, &TForm1::PlayerX);
  var("PlayerY", 97, &TForm1::PlayerY);
  bounds("tf", 98, 2, [](const TForm1& f) -> const TControl& { return f.tf; });
  var("Enemy1X", 100, &TForm1::Enemy1X);
  var("Enemy1Y", 101, &TForm1::Enemy1Y);
  var("PlayerStartX", 96, &TForm1::PlayerStartX, 101);
  var("PlayerStartY", 97, &TForm1::PlayerStartY, 101);
  var("Enemy1StartX", 100, &TForm1::Enemy1StartX, 101);
  var("Enemy1StartY", 101, &TForm1::Enemy1StartY, 101);
  var("Enemy2X", 155, &TForm1::Enemy2X);
  var("Enemy2Y", 156, &TForm1::Enemy2Y);
  var("Enemy2StartX", 155, &TForm1::Enemy2StartX, 156);
  var("Enemy2StartY", 156, &TForm1::Enemy2StartY, 156);
  var("CrocX", 169, &TForm1::CrocX);
  var("CrocY", 170, &TForm1::CrocY);
  var("CrocStartY", 171, &TForm1::CrocStartY);
  var("CrocEndY", 172, &TForm1::CrocEndY);
  bounds("l", 175, 2, [](const TForm1& f) -> const TControl& { return f.l; });
  var("SnakeX", 178, &TForm1::SnakeX);
  var("SnakeY", 179, &TForm1::SnakeY);
  var("SnakeEndY", 180, &TForm1::SnakeEndY);
  var("SnakeStartY", 181, &TForm1::SnakeStartY);
  bounds("Image1", 183, 2, [](const TForm1& f) -> const TControl& { return f.Image1; });
  bounds("Image2", 185, 2, [](const TForm1& f) -> const TControl& { return f.Image2; });
  bounds("tf2", 188, 2, [](const TForm1& f) -> const TControl& { return f.tf2; });
  return t;
}

// The order in which a level with every optional part reads its value lines.
std::map<int, int> ReadingOrder() {
  std::vector<int> order;
  auto run = [&](int first, int last) {
    for (int i = first; i <= last; ++i) order.push_back(i);
  };
  run(0, 51);     // Shape5 .. Shape17
  run(102, 153);  // Shape18 .. Shape30
  run(52, 101);   // dots, player, trap, first enemy
  run(155, 156);  // second enemy
  run(157, 168);  // blocks
  run(169, 172);  // crocodile
  run(175, 176);  // pickup
  run(178, 181);  // snake
  run(183, 186);  // pads
  run(188, 189);  // second trap
  std::map<int, int> position;
  // Turns the list around, from position to line into line to position. Tag lines are not in it,
  // so looking one up with at() throws.
  for (std::size_t i = 0; i < order.size(); ++i) position[order[i]] = static_cast<int>(i);
  return position;
}

class LevelLoader : public ::testing::Test {
 protected:
  void SetUp() override { dir_ = TestFolder("korvalo_levels"); }
  void TearDown() override { fs::remove_all(dir_); }

  std::string Path(const std::string& name) const { return (dir_ / name).string(); }

  std::string WriteBytes(const std::string& name, const std::string& bytes) const {
    // Binary mode keeps the line ends exactly as given on every platform. The temporary stream
    // closes at the end of the statement, so the bytes are written out before the path is handed
    // to the loader.
    std::ofstream(Path(name), std::ios::binary) << bytes;
    return Path(name);
  }
  std::string Write(const std::string& name, const std::vector<std::string>& lines,
                    const std::string& lineEnd = "\n", bool finalLineEnd = true) const {
    std::string bytes;
    for (std::size_t i = 0; i < lines.size(); ++i) {
      bytes += lines[i];
      // Without a final line end the last line must still count as a line.
      if (finalLineEnd || i + 1 < lines.size()) bytes += lineEnd;
    }
    return WriteBytes(name, bytes);
  }

  fs::path dir_;
  // Serves tests that need a single form. Tests that loop over cases build a fresh fixture each
  // time, so that no state carries over from one case to the next.
  FormFixture f;
};

TEST_F(LevelLoader, PutsEveryValueLineWhereItBelongs) {
  f.form.LoadLevel(Write("lev.kvl", Level()));
  for (const Target& t : Targets()) EXPECT_EQ(t.get(f.form), 1000 + t.line) << t.name;
  for (const LevelSectionLines& s : kLevelSections) {
    // The index in the table is taken as the enum value, so kLevelSections must keep the order of
    // LevelSection.
    EXPECT_TRUE(SectionOn(f.form, static_cast<LevelSection>(&s - kLevelSections.data()))) << s.tag;
  }
  EXPECT_FALSE(f.form.Panel2.Visible());
  EXPECT_EQ(f.form.Dot(1).Width(), 8) << "only the placed walls take their sizes from the file";
  EXPECT_EQ(f.form.tf.Height(), 25);
  EXPECT_TRUE(f.host.shown.empty());
}

TEST_F(LevelLoader, SwitchesAPartOnOnlyForItsExactTag) {
  for (const LevelSectionLines& s : kLevelSections) {
    const auto section = static_cast<LevelSection>(&s - kLevelSections.data());
    std::string lower = s.tag;
    // The cast to unsigned char is needed because tolower is undefined for negative values.
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (const std::string& text :
         {std::string(s.tag), lower, std::string(s.tag) + " ", " " + std::string(s.tag)}) {
      // Only the first of the four spellings equals the tag; a change of case or a blank on either
      // side must leave the part off.
      const bool on = text == s.tag;
      // An absent part's value lines are never read, so junk there does no harm.
      std::map<int, std::string> changes{{s.tagLine, text}};
      // Junk goes in only when the part should be off. In a part that is on, it would stop the
      // load with a conversion error.
      for (int i = 0; i < s.valueLines && !on; ++i) changes[s.firstValueLine + i] = "junk";
      FormFixture fresh;
      EXPECT_NO_THROW(fresh.form.LoadLevel(Write("lev.kvl", Level(changes))))
          << s.tag << " as '" << text << "'";
      EXPECT_EQ(SectionOn(fresh.form, section), on) << s.tag << " as '" << text << "'";
    }
  }
}

TEST_F(LevelLoader, AShortFileSwitchesEveryOptionalPartOffAndAFullOneShowsThePickupAgain) {
  f.form.LoadLevel(Write("full.kvl", Level()));
  f.form.l.SetVisible(false);  // taken
  f.form.LoadLevel(Write("short.kvl", Level({{154, ""}}, 169)));
  for (int s = 0; s < static_cast<int>(kLevelSections.size()); ++s) {
    EXPECT_FALSE(SectionOn(f.form, static_cast<LevelSection>(s))) << kLevelSections[s].tag;
  }
  // SectionOn already reports the pads as off when one of the three is off; this makes sure that
  // none of them stayed on.
  EXPECT_FALSE(f.form.Image1.Visible() || f.form.Image2.Visible() || f.form.bi.Enabled());
  EXPECT_EQ(f.form.CrocX, 1169) << "the values of an absent part stay as they were";

  f.form.LoadLevel(Write("full.kvl", Level()));
  EXPECT_TRUE(f.form.l.Visible());
}

// A bad line stops the load right there: what was read before it has taken effect, nothing after.
TEST_F(LevelLoader, StopsAtTheFirstBadLineAndKeepsWhatItDidBefore) {
  struct Case {
    int badLine;
    std::string text;
    int count = 190;
  };
  const std::map<int, int> position = ReadingOrder();
  for (const Case& c :
       {Case{0, "x0"}, Case{2, "+"}, Case{105, "12 "}, Case{150, "", 150}, Case{60, "1e3"},
        Case{97, "0x10"}, Case{101, "2147483648"}, Case{156, "-"}, Case{158, "abc"},
        Case{170, "5.0"}, Case{176, "y"}, Case{180, "y"}, Case{185, "y"}, Case{189, "y"}}) {
    FormFixture fresh;
    // A complete load with base 1000 comes first, so each field shows afterwards whether the
    // failing load with base 2000 reached it.
    fresh.form.LoadLevel(Write("before.kvl", Level()));
    std::string message;
    try {
      fresh.form.LoadLevel(Write("bad.kvl", Level({{c.badLine, c.text}}, c.count, 2000)));
    } catch (const EConvertError& e) {
      message = e.what();
    }
    EXPECT_EQ(message, NotAnInteger(c.text)) << "line " << c.badLine;
    for (const Target& t : Targets()) {
      const bool done = position.at(t.setAfter) < position.at(c.badLine);
      EXPECT_EQ(t.get(fresh.form), (done ? 2000 : 1000) + t.line)
          << t.name << " with a bad line " << c.badLine;
    }
  }
}

// The crocodile and the snake are switched on before their values are read, the other parts
// only after theirs.
TEST_F(LevelLoader, SwitchesAPartOnBeforeOrAfterItsValuesAsTheFormatSays) {
  const std::map<LevelSection, bool> onDespiteBadFirstValue = {
      {LevelSection::Enemy2, false},    {LevelSection::Crocodile, true},
      {LevelSection::ExtraLife, false}, {LevelSection::Snake, true},
      {LevelSection::Pads, false},      {LevelSection::Trap2, false}};
  for (const auto& [section, on] : onDespiteBadFirstValue) {
    FormFixture fresh;
    // All parts start switched off, so one found on after the failed load was switched on by that
    // load.
    fresh.form.LoadLevel(Write("plain.kvl", Level(WithoutSections())));
    const int bad = SectionLines(section).firstValueLine;
    EXPECT_THROW(fresh.form.LoadLevel(Write("bad.kvl", Level({{bad, "?"}}))), EConvertError);
    EXPECT_EQ(SectionOn(fresh.form, section), on) << SectionLines(section).tag;
  }
}

TEST_F(LevelLoader, AFileThatCannotBeReadLaysThePreviousLevelOutAgain) {
  // A path that does not exist, one that exists but is a folder, and where the system has them a
  // named pipe.
  std::vector<std::string> unreadable = {"missing.kvl", "folder.kvl"};
  fs::create_directory(Path("folder.kvl"));
#ifndef _WIN32
  // Nobody writes to this pipe, so an ordinary open for reading would wait forever.
  ASSERT_EQ(::mkfifo(Path("pipe.kvl").c_str(), 0600), 0);
  unreadable.push_back("pipe.kvl");
#endif
  for (const std::string& name : unreadable) {
    FormFixture fresh;
    fresh.form.LoadLevel(Write("lev9.kvl", Level()));
    // These values are spoilt on purpose: when they return to 1000 and 1096, the level was really
    // laid out again and not just left alone.
    fresh.form.Shape(5).SetLeft(-1);
    fresh.form.PlayerX = -1;
    fresh.form.Panel2.SetVisible(true);

    fresh.form.LoadLevel(Path(name));  // a pipe must not block here
    EXPECT_EQ(fresh.host.shown, std::vector<std::string>{kCannotOpenBox}) << name;
    EXPECT_EQ(fresh.form.Shape(5).Left(), 1000) << name;
    EXPECT_EQ(fresh.form.PlayerX, 1096) << name;
    // The lines of the last readable file are still in Memo1, and the layout is made from them.
    EXPECT_EQ(fresh.form.Memo1.Count(), 190u) << name;
    EXPECT_FALSE(fresh.form.Panel2.Visible()) << name;
  }
}

TEST_F(LevelLoader, AFirstLoadThatCannotReadItsFileStopsOnTheLineMemo1) {
  const Rect placeholder = f.form.Shape(5).Bounds();
  try {
    f.form.LoadLevel(Path("missing.kvl"));
    ADD_FAILURE() << "the load went through";
  } catch (const EConvertError& e) {
    EXPECT_EQ(std::string(e.what()), NotAnInteger("Memo1"));
  }
  EXPECT_EQ(f.host.shown, std::vector<std::string>{kCannotOpenBox});
  EXPECT_FALSE(f.form.Panel2.Visible());
  EXPECT_EQ(f.form.Shape(5).Bounds(), placeholder);
}

TEST_F(LevelLoader, IgnoresLinesAfterTheLastOneTheFormatUses) {
  std::vector<std::string> lines = Level();
  lines.insert(lines.end(), 50, "junk");
  f.form.LoadLevel(Write("long.kvl", lines));
  // The extra lines are cut off while reading and never get into Memo1; had the junk been used as
  // a value, the load would have thrown.
  EXPECT_EQ(f.form.Memo1.Count(), 190u);
  EXPECT_EQ(f.form.tf2.Top(), 1189);
}

TEST_F(LevelLoader, ReadsLfCrlfAndCrLineEndsWithOrWithoutAFinalOneAlike) {
  const std::vector<std::string> lines = Level();
  for (const std::string end : {"\n", "\r\n", "\r"}) {
    for (bool final : {true, false}) {
      FormFixture fresh;
      fresh.form.LoadLevel(Write("lev.kvl", lines, end, final));
      std::vector<std::string> read;
      for (std::size_t i = 0; i < fresh.form.Memo1.Count(); ++i)
        read.push_back(fresh.form.Memo1.Line(i));
      // Comparing all lines catches a leftover carriage return or an extra empty line at the end,
      // which the check of a single field could miss.
      EXPECT_EQ(read, lines) << "line end "
                             << (end == "\n"   ? "LF"
                                 : end == "\r" ? "CR"
                                               : "CRLF")
                             << (final ? " with" : " without") << " a final one";
      EXPECT_EQ(fresh.form.tf2.Top(), 1189);
    }
  }
  // A blank line between CRLF and a stray CR is a line of its own.
  EXPECT_EQ(ReadLevelFile(WriteBytes("mixed.kvl", "1\r\r\n2\n\n3")),
            (std::vector<std::string>{"1", "", "2", "", "3"}));
}

// Endless and huge files are read only as far as the format can use them, and quickly.
TEST_F(LevelLoader, ReadsOnlyABoundedPartOfHugeAndEndlessFiles) {
  struct Case {
    std::string what;
    std::string path;
    std::vector<std::string> lines;
  };
  // What remains of an overlong line: its first kLevelFileMaxLineBytes bytes, followed by the mark
  // that it was cut.
  const std::string longLine = std::string(kLevelFileMaxLineBytes, '1') + kLevelLineCut;
  std::string manyLines;
  // Two bytes for each of five million lines make 10 MB, of which only the first 190 lines may be
  // kept.
  for (int i = 0; i < 5'000'000; ++i) manyLines += "7\n";
  std::vector<Case> cases = {
      {"10 MB without a line end", WriteBytes("one.kvl", std::string(10'000'000, '1')), {longLine}},
      {"10 MB of short lines", WriteBytes("many.kvl", manyLines),
       std::vector<std::string>(190, "7")},
  };
#ifndef _WIN32
  // A NUL byte ends the text: the endless /dev/zero reads as an empty file.
  cases.push_back({"endless zeros", "/dev/zero", {}});
#endif
  for (const Case& c : cases) {
    FormFixture fresh;
    const auto begin = std::chrono::steady_clock::now();
    // The cut line is no number and the empty file has no first value, so a conversion error is
    // expected here. The test is about the time taken and the lines kept.
    try {
      fresh.form.LoadLevel(c.path);
    } catch (const EConvertError&) {
    }
    // The big files were written while the cases were built, so only the load itself is timed.
    const auto took = std::chrono::steady_clock::now() - begin;
    EXPECT_LT(took, std::chrono::milliseconds(500)) << c.what;
    std::vector<std::string> read;
    for (std::size_t i = 0; i < fresh.form.Memo1.Count(); ++i)
      read.push_back(fresh.form.Memo1.Line(i));
    // A file that opens but holds nothing empties Memo1, unlike one that cannot be read, which
    // leaves the previous lines in place.
    EXPECT_EQ(read, c.lines) << c.what;
  }
}

// A line longer than the reader keeps can never pass for a value, even when its start would.
TEST_F(LevelLoader, AnOverlongLineIsNeverAValue) {
  // The text is one byte longer than the limit. Cutting it there removes just the x and leaves
  // blanks and a 5, which could pass for a number if the cut were not marked.
  const std::string padded = std::string(kLevelFileMaxLineBytes - 1, ' ') + "5x";
  try {
    f.form.LoadLevel(Write("lev.kvl", Level({{0, padded}})));
    ADD_FAILURE() << "the load went through";
  } catch (const EConvertError& e) {
    EXPECT_EQ(std::string(e.what()),
              NotAnInteger(padded.substr(0, kLevelFileMaxLineBytes) + kLevelLineCut));
  }
}

// The game's own files are Windows-1252, newer ones often UTF-8: the error names the bad line
// readably either way, while the level lines keep the file's bytes as they are.
TEST_F(LevelLoader, NamesABadLineReadablyFromAFileOfEitherCodePage) {
  // The final e is written as \x65 because a plain e after \xDF would be read as another hex digit
  // of that escape. The word takes 5 bytes in Windows-1252 and 7 in UTF-8.
  for (const std::string bytes : {"Gr\xF6\xDF\x65", "Größe"}) {
    FormFixture fresh;
    std::string message;
    try {
      fresh.form.LoadLevel(Write("lev.kvl", Level({{0, bytes}})));
    } catch (const EConvertError& e) {
      message = e.what();
    }
    EXPECT_EQ(message, NotAnInteger("Größe")) << bytes.size() << " bytes";
    // The conversion to readable text is made for the message only; the stored line must not
    // change.
    EXPECT_EQ(fresh.form.Memo1.Line(0), bytes);
  }
}

// The options outlast every level: the loader moves the trap and the walls but never shows,
// hides or reshapes them.
TEST_F(LevelLoader, LeavesTheTrapsVisibilityAndTheWallsFigureToTheOptions) {
  struct Case {
    bool todesfalle;
    bool ellipsen;
  };
  for (const Case& c :
       {Case{false, true}, Case{true, false}, Case{false, false}, Case{true, true}}) {
    FormFixture fresh;
    // A new form starts with the trap shown and the walls as rectangles, so a click is needed only
    // for the other setting.
    if (!c.todesfalle) fresh.form.tfkClick();
    if (c.ellipsen) fresh.form.Ellipsen1Click();
    const ShapeFigure figure = c.ellipsen ? ShapeFigure::Ellipse : ShapeFigure::Rectangle;
    // A level and the next, which differs in its optional parts.
    for (const std::string& path :
         {Write("lev1.kvl", Level()), Write("lev2.kvl", Level(WithoutSections(), 190, 2000))}) {
      fresh.form.LoadLevel(path);
      EXPECT_EQ(fresh.form.tf.Visible(), c.todesfalle) << path;
      // Starts at wall 1, so the walls that get no position from the file are checked too.
      for (int n = 1; n <= TForm1::kWalls; ++n) {
        EXPECT_EQ(fresh.form.Shape(n).Shape(), figure) << path << " Shape" << n;
      }
    }
    EXPECT_EQ(fresh.form.tf.Left(), 2098) << "the trap itself moved with the level";
  }
}

TEST(FindDataFile, LooksInTheWorkingDirectoryFirstThenInTheDataDirectory) {
  const fs::path root = TestFolder("korvalo_data");
  const fs::path work = root / "work", data = root / "data";
  fs::create_directories(work);
  fs::create_directories(data);
  for (const char* name : {"both.kvl", "dataonly.kvl", "folder.kvl"})
    std::ofstream(data / name) << 1;
  std::ofstream(work / "both.kvl") << 1;
  // A folder in the working directory with the name of a real file in the data directory: the
  // search has to pass over it.
  fs::create_directory(work / "folder.kvl");
  const fs::path before = fs::current_path();
  // The working directory belongs to the whole process, so it has to be restored below. The checks
  // in between use EXPECT, which carries on after a failure, so the restoring is still reached.
  fs::current_path(work);

  EXPECT_EQ(FindDataFile("both.kvl", data.string()), "both.kvl");
  EXPECT_EQ(FindDataFile("dataonly.kvl", data.string()), (data / "dataonly.kvl").string());
  EXPECT_EQ(FindDataFile("folder.kvl", data.string()), (data / "folder.kvl").string())
      << "a folder is not the file";
  // A file found nowhere comes back as the bare name, the same form as a hit in the working
  // directory, so the result alone does not say that the file exists.
  EXPECT_EQ(FindDataFile("nowhere.kvl", data.string()), "nowhere.kvl");

  // Must come before the removal, since the process is still inside the folder about to be deleted
  // and some systems refuse to remove a current directory.
  fs::current_path(before);
  fs::remove_all(root);
}

}  // namespace
}  // namespace korvalo
