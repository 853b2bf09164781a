#include "levels/line_names.h"

#include <array>

#include "game/level_file.h"

namespace korvalo::kvl {

namespace {

constexpr std::array<const char*, 4> kWallFields = {"left", "top", "width", "height"};
constexpr std::array<const char*, 2> kPlaceFields = {"left", "top"};

struct SectionNames {
  const char* part;
  std::array<const char*, 4> fields;
};
// In the order of the optional parts of the format.
constexpr std::array<SectionNames, 6> kSectionNames = {{
    {"second enemy", {"start left", "start top"}},
    {"crocodile", {"left", "top", "top it jumps back to", "top it jumps back at"}},
    {"extra-life pickup", {"left", "top"}},
    {"snake", {"left", "top", "top it jumps back at", "top it jumps back to"}},
    {"teleporter pads", {"first pad left", "first pad top", "second pad left", "second pad top"}},
    {"second trap", {"left", "top"}},
}};

std::string Numbered(const char* prefix, int n, const char* field) {
  return std::string(prefix) + std::to_string(n) + " " + field;
}

}  // namespace

std::string DescribeLine(int line) {
  for (int n = kFirstPlacedWall; n <= kLastPlacedWall; ++n) {
    const int first = LevelWallLine(n);
    if (line >= first && line < first + 4) return Numbered("Shape", n, kWallFields[line - first]);
  }
  for (int n = 1; n <= 22; ++n) {
    const int first = LevelDotLine(n);
    if (line >= first && line < first + 2) return Numbered("p", n, kPlaceFields[line - first]);
  }
  for (int n = 1; n <= 6; ++n) {
    const int first = LevelBlockLine(n);
    if (line >= first && line < first + 2) return Numbered("blo", n, kPlaceFields[line - first]);
  }
  if (line == kLevelPlayerLine || line == kLevelPlayerLine + 1) {
    return std::string("player start ") + kPlaceFields[line - kLevelPlayerLine];
  }
  if (line == kLevelTrapLine || line == kLevelTrapLine + 1) {
    return std::string("trap tf ") + kPlaceFields[line - kLevelTrapLine];
  }
  if (line == kLevelEnemy1Line || line == kLevelEnemy1Line + 1) {
    return std::string("first enemy start ") + kPlaceFields[line - kLevelEnemy1Line];
  }
  for (std::size_t s = 0; s < kLevelSections.size(); ++s) {
    const LevelSectionLines& lines = kLevelSections[s];
    if (line == lines.tagLine) {
      return std::string("tag \"") + lines.tag + "\" of the " + kSectionNames[s].part;
    }
    if (line >= lines.firstValueLine && line < lines.firstValueLine + lines.valueLines) {
      return std::string(kSectionNames[s].part) + " " +
             kSectionNames[s].fields[static_cast<std::size_t>(line - lines.firstValueLine)];
    }
  }
  return "unused line";
}

}  // namespace korvalo::kvl
