// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace korvalo {

// ---- Where each part of a level sits in its file, by line number counted from 0 ----------------

// The placed walls Shape5 .. Shape30: left, top, width and height on four lines each, in two
// blocks of 13: Shape5 .. Shape17 from the top of the file, Shape18 .. Shape30 after the dots and
// the start positions (line 102 on). Only where a wall's lines stand differs; the game places all
// of them in one pass by number.
constexpr int kFirstPlacedWall = 5;
constexpr int kLastWallOfFirstBlock = 17;
constexpr int kLastPlacedWall = 30;
constexpr int kSecondWallBlockLine = 102;
constexpr int LevelWallLine(int wall) {
  return wall <= kLastWallOfFirstBlock
             ? 4 * (wall - kFirstPlacedWall)
             : kSecondWallBlockLine + 4 * (wall - kLastWallOfFirstBlock - 1);
}
// The dots p1 .. p22: left, then top.
constexpr int LevelDotLine(int dot) {
  return 50 + 2 * dot;
}
// The enemy blocks blo1 .. blo6: left, then top.
constexpr int LevelBlockLine(int block) {
  return 155 + 2 * block;
}
// Left, then top.
constexpr int kLevelPlayerLine = 96;
constexpr int kLevelTrapLine = 98;
constexpr int kLevelEnemy1Line = 100;

// The optional parts. Each is switched on by a line that equals its tag exactly, letter case
// included; without it, its value lines are never read and may hold anything.
enum class LevelSection { Enemy2, Crocodile, ExtraLife, Snake, Pads, Trap2 };
struct LevelSectionLines {
  const char* tag;
  int tagLine;
  int firstValueLine;
  int valueLines;
};
// The crocodile is the odd one: its four values come before its tag.
constexpr std::array<LevelSectionLines, 6> kLevelSections = {{
    {"ZW", 154, 155, 2},    // second enemy: left, top
    {"KRO", 173, 169, 4},   // crocodile: left, top, the top it jumps back to, the top it jumps at
    {"EL", 174, 175, 2},    // extra-life pickup: left, top
    {"SCHL", 177, 178, 4},  // snake: left, top, the top it jumps at, the top it jumps back to
    {"BI", 182, 183, 4},    // teleporter pads: left and top of the first, then of the second
    {"TF2", 187, 188, 2},   // second trap: left, top
}};
constexpr const LevelSectionLines& SectionLines(LevelSection section) {
  return kLevelSections[static_cast<std::size_t>(section)];
}

// ---- Reading the file -------------------------------------------------------------------------

// How much of a level file is read: the lines the format can use, each at most this long, and
// no more bytes in all, so a huge, binary or endless file can neither hang nor flood the game.
constexpr std::size_t kLevelFileMaxLines = 190;
constexpr std::size_t kLevelFileMaxLineBytes = 256;
constexpr std::size_t kLevelFileMaxBytes = 64 * 1024;
// Ends a line that was longer than the limit, so that what is kept of it can never pass for a
// value or a tag that the whole line was not.
constexpr const char* kLevelLineCut = "…";

// The lines of a level file, split as a text holder splits them: CR, LF and CRLF each end a line,
// a missing final line end changes nothing, and a NUL byte ends the text.
// Nothing when the file does not exist or cannot be read (a folder, a pipe, no permission).
std::optional<std::vector<std::string>> ReadLevelFile(const std::string& path);

// The lines of a level's text held in memory, split and limited as ReadLevelFile splits and
// limits the bytes of a file.
std::vector<std::string> SplitLevelText(std::string_view text);

}  // namespace korvalo
