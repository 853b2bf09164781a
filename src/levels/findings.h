// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <utility>
#include <vector>

#include "levels/line_names.h"

namespace korvalo::levels {

// A fault makes a level unsound; a note only says what was seen. A parked finding names a part
// put wholly outside the window on purpose, out of play.
enum class Severity { Fault, Note, Parked };

// Where a finding comes from: a line the game's loader stops on, a dot the player can never
// reach, or any other rule of a good level.
enum class FindingKind { LoadStop, UnreachableDot, DesignRule };

// What a finding says: in English for `kvl`, whose output scripts and tests read, and in German
// for the editor, which speaks the game's language.
struct Words {
  std::string english;
  std::string german;
};

struct Finding {
  Severity severity;
  int line;          // the level file's line the finding is about, counted from 0; -1 for none
  std::string text;  // in English
  FindingKind kind = FindingKind::DesignRule;
  // The part of the level the line belongs to ("p7", "Shape12", "player start", "blo3",
  // "crocodile"); empty for the file as a whole or a line no part uses.
  std::string item = {};
  std::string german = {};  // the text in German

  static Finding Of(Severity severity, int line, Words words,
                    FindingKind kind = FindingKind::DesignRule) {
    return {severity, line, std::move(words.english), kind, {}, std::move(words.german)};
  }

  // The line as an editor numbers it, from 1; 0 for none.
  int EditorLine() const { return line < 0 ? 0 : levels::EditorLine(line); }

  bool operator==(const Finding&) const = default;
};

using Findings = std::vector<Finding>;

}  // namespace korvalo::levels
