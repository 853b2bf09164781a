// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "levels/line_names.h"

#include <array>

#include "game/level_file.h"

namespace korvalo::levels {

namespace {

// Indexed by a line's offset from the first line of its wall, so the names stand in the order of
// the wall's four lines.
constexpr std::array<const char*, 4> kWallFields = {"left", "top", "width", "height"};
constexpr std::array<const char*, 2> kPlaceFields = {"left", "top"};

// MeaningOf indexes kSectionNames with a position in kLevelSections, so the two tables must keep
// the same order. Names not given there are null pointers, so a section may have no more value
// lines than names: a std::string cannot be made from a null pointer.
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

// What a line holds: the part it belongs to and which of the part's values it is; `tag` names
// the line that switches an optional part on.
struct LineMeaning {
  std::string item;
  std::string field;
  // Set only for a tag line, where `field` is empty.
  const char* tag = nullptr;
};

// Tries the fixed parts first, then the optional sections, and returns at the first range that
// holds the line. An empty `item` tells the callers that no part uses it.
LineMeaning MeaningOf(int line) {
  auto numbered = [](const char* prefix, int n) { return prefix + std::to_string(n); };
  for (int n = kFirstPlacedWall; n <= kLastPlacedWall; ++n) {
    const int first = LevelWallLine(n);
    if (line >= first && line < first + 4) return {numbered("Shape", n), kWallFields[line - first]};
  }
  for (int n = 1; n <= 22; ++n) {
    const int first = LevelDotLine(n);
    if (line >= first && line < first + 2) return {numbered("p", n), kPlaceFields[line - first]};
  }
  for (int n = 1; n <= 6; ++n) {
    const int first = LevelBlockLine(n);
    if (line >= first && line < first + 2) return {numbered("blo", n), kPlaceFields[line - first]};
  }
  if (line == kLevelPlayerLine || line == kLevelPlayerLine + 1) {
    return {"player start", kPlaceFields[line - kLevelPlayerLine]};
  }
  if (line == kLevelTrapLine || line == kLevelTrapLine + 1) {
    return {"trap tf", kPlaceFields[line - kLevelTrapLine]};
  }
  if (line == kLevelEnemy1Line || line == kLevelEnemy1Line + 1) {
    return {"first enemy", std::string("start ") + kPlaceFields[line - kLevelEnemy1Line]};
  }
  for (std::size_t s = 0; s < kLevelSections.size(); ++s) {
    const LevelSectionLines& lines = kLevelSections[s];
    if (line == lines.tagLine) return {kSectionNames[s].part, "", lines.tag};
    if (line >= lines.firstValueLine && line < lines.firstValueLine + lines.valueLines) {
      return {kSectionNames[s].part,
              kSectionNames[s].fields[static_cast<std::size_t>(line - lines.firstValueLine)]};
    }
  }
  return {};
}

}  // namespace

std::string DescribeLine(int line) {
  const LineMeaning m = MeaningOf(line);
  if (m.item.empty()) return "unused line";
  // Tested before the plain form, because a tag line's empty field would leave just the part's
  // name and a trailing space.
  if (m.tag != nullptr) return std::string("tag \"") + m.tag + "\" of the " + m.item;
  return m.item + " " + m.field;
}

// A section's tag line and its value lines give the same name, so they can be grouped by it.
std::string LineItem(int line) {
  return MeaningOf(line).item;
}

}  // namespace korvalo::levels
