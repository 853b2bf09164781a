// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Laying a level out from its file: walls, dots, hazards and start positions at fixed lines.
#include "game/form1.h"
#include "game/level_file.h"
#include "platform/str_to_int.h"

namespace korvalo {

namespace {

constexpr const char* kCannotOpen = "Level-Datei kann nicht geöffnet werden.";

// The line of an optional part's value, counted from its first.
constexpr int ValueLine(LevelSection section, int index) {
  return SectionLines(section).firstValueLine + index;
}

// Reads the level lines by number. A line that is not an integer stops the whole load right
// there, with everything placed before it left in place.
class LevelReader {
 public:
  explicit LevelReader(const LevelLines& lines) : lines_(lines) {}

  std::int32_t Value(int line) const {
    return StrToInt(lines_.Value(static_cast<std::size_t>(line)));
  }
  bool Has(LevelSection section) const {
    const LevelSectionLines& s = SectionLines(section);
    return Text(s.tagLine) == s.tag;
  }
  void Place(TControl& control, int line) const {
    control.SetLeft(Value(line));
    control.SetTop(Value(line + 1));
  }
  void PlaceWall(TShape& wall, int line) const {
    Place(wall, line);
    wall.SetWidth(Value(line + 2));
    wall.SetHeight(Value(line + 3));
  }

 private:
  const std::string& Text(int line) const { return lines_.Line(static_cast<std::size_t>(line)); }
  const LevelLines& lines_;
};

}  // namespace

void TForm1::LoadLevel(const std::string& path) {
  Panel2.SetVisible(false);

  // A file that cannot be read leaves the lines of the last level, so that level comes again.
  if (auto lines = ReadLevelFile(path)) {
    Memo1.Replace(std::move(*lines));
  } else {
    host().ShowMessage(kCannotOpen);
  }
  LayOutLevel();
}

void TForm1::LayOutLevel() {
  const LevelReader level(Memo1);

  // The walls' two blocks in the file (see LevelWallLine) are one run of numbers here.
  for (int n = kFirstPlacedWall; n <= kLastPlacedWall; ++n) {
    level.PlaceWall(Shape(n), LevelWallLine(n));
  }
  for (int n = 1; n <= kDots; ++n) level.Place(*FindComponent("p", n), LevelDotLine(n));

  PlayerX = level.Value(kLevelPlayerLine);
  PlayerY = level.Value(kLevelPlayerLine + 1);
  level.Place(tf, kLevelTrapLine);
  Enemy1X = level.Value(kLevelEnemy1Line);
  Enemy1Y = level.Value(kLevelEnemy1Line + 1);
  PlayerStartX = PlayerX;
  PlayerStartY = PlayerY;
  Enemy1StartX = Enemy1X;
  Enemy1StartY = Enemy1Y;

  // The second enemy counts only once both its values are in.
  if (level.Has(LevelSection::Enemy2)) {
    Enemy2X = level.Value(ValueLine(LevelSection::Enemy2, 0));
    Enemy2Y = level.Value(ValueLine(LevelSection::Enemy2, 1));
    Enemy2StartX = Enemy2X;
    Enemy2StartY = Enemy2Y;
    HasEnemy2 = 1;
  } else {
    HasEnemy2 = 0;
  }

  for (int n = 1; n <= kBlocks; ++n) level.Place(*FindComponent("blo", n), LevelBlockLine(n));

  // The crocodile and the snake are switched on before their values are read.
  HasCroc = 0;
  if (level.Has(LevelSection::Crocodile)) {
    HasCroc = 1;
    CrocX = level.Value(ValueLine(LevelSection::Crocodile, 0));
    CrocY = level.Value(ValueLine(LevelSection::Crocodile, 1));
    CrocStartY = level.Value(ValueLine(LevelSection::Crocodile, 2));
    CrocEndY = level.Value(ValueLine(LevelSection::Crocodile, 3));
  }

  if (level.Has(LevelSection::ExtraLife)) {
    level.Place(l, ValueLine(LevelSection::ExtraLife, 0));
    l.SetVisible(true);  // also when it was taken in the level before
  } else {
    l.SetVisible(false);
  }

  if (level.Has(LevelSection::Snake)) {
    HasSnake = 1;
    SnakeX = level.Value(ValueLine(LevelSection::Snake, 0));
    SnakeY = level.Value(ValueLine(LevelSection::Snake, 1));
    SnakeEndY = level.Value(ValueLine(LevelSection::Snake, 2));
    SnakeStartY = level.Value(ValueLine(LevelSection::Snake, 3));
  } else {
    HasSnake = 0;
  }

  if (level.Has(LevelSection::Pads)) {
    level.Place(Image1, ValueLine(LevelSection::Pads, 0));
    level.Place(Image2, ValueLine(LevelSection::Pads, 2));
    Image1.SetVisible(true);
    Image2.SetVisible(true);
    bi.SetEnabled(true);
  } else {
    bi.SetEnabled(false);
    Image1.SetVisible(false);
    Image2.SetVisible(false);
  }

  if (level.Has(LevelSection::Trap2)) {
    level.Place(tf2, ValueLine(LevelSection::Trap2, 0));
    tf2.SetVisible(true);
  } else {
    tf2.SetVisible(false);
  }
}

}  // namespace korvalo
