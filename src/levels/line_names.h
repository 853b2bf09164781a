// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

namespace korvalo::levels {

// What a line of a level file holds, for people: "Shape7 width", "p3 top", "tag of the snake".
// `line` counts from 0, as the format does.
std::string DescribeLine(int line);

// The part of the level a line belongs to, as an editor names it: "Shape7", "p3", "blo2",
// "player start", "trap tf", "first enemy", or the optional part ("crocodile", "second trap"),
// its tag line included; empty for a line no part uses.
std::string LineItem(int line);

// The same line as an editor numbers it, from 1.
constexpr int EditorLine(int line) {
  return line + 1;
}

}  // namespace korvalo::levels
