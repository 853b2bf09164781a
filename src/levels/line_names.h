#pragma once

#include <string>

namespace korvalo::kvl {

// What a line of a level file holds, for people: "Shape7 width", "p3 top", "tag of the snake".
// `line` counts from 0, as the format does.
std::string DescribeLine(int line);

// The same line as an editor numbers it, from 1.
constexpr int EditorLine(int line) {
  return line + 1;
}

}  // namespace korvalo::kvl
