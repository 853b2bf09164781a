#pragma once

#include <string>

#include "levels/findings.h"

namespace korvalo::kvl {

struct CheckReport {
  Findings findings;
  // What the level holds, in a few words ("2 enemies, crocodile, trap"), once it loads.
  std::string contents;

  int Faults() const;
  bool Sound() const { return Faults() == 0; }
};

// Reads a level file as the game reads it, runs the game's loader over it and reports every line
// it would stop on; a level that loads is then laid out and put to the design rules.
CheckReport CheckLevelFile(const std::string& path);

}  // namespace korvalo::kvl
