#pragma once

#include <string>
#include <vector>

namespace korvalo::kvl {

// A fault makes a level unsound; a note only says what was seen. A parked finding names a part
// put wholly outside the window on purpose, out of play.
enum class Severity { Fault, Note, Parked };

struct Finding {
  Severity severity;
  int line;  // the level file's line the finding is about, counted from 0; -1 for none
  std::string text;
};

using Findings = std::vector<Finding>;

}  // namespace korvalo::kvl
