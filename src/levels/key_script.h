// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <istream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace korvalo::levels {

// One key press of a key script: at `tick` (the instant tick x 100 ms of game time after the
// level's play began, just before the player's step there), from line `line` of the file.
struct ScriptedKey {
  std::int32_t tick = 0;
  std::uint16_t key = 0;
  int line = 0;
};

// Where a timer that beats on its own stood in a recording: its first tick `ms` after the instant
// of tick 0 ("phase bi 370").
struct TimerPhase {
  std::string timer;
  std::int64_t ms = 0;
  int line = 0;
};

// The key presses of a script in the order they are played; ticks never decrease. Then the
// phases of the timers a recording found running, at most one a timer.
struct KeyScript {
  std::vector<ScriptedKey> keys;
  std::vector<TimerPhase> phases;
  // The tick of the last key, 0 for a script without keys.
  std::int32_t LastTick() const { return keys.empty() ? 0 : keys.back().tick; }
};

// A line that is not a key press; `line` counts from 1, as an editor shows it (0: the whole file).
class KeyScriptError : public std::runtime_error {
 public:
  KeyScriptError(int line, const std::string& what) : std::runtime_error(what), line_(line) {}
  int Line() const { return line_; }

 private:
  int line_;
};

// The highest tick a script may name: more than a day of game time.
inline constexpr std::int32_t kMaxScriptTick = 1'000'000;

// Reads a key script: one "TICK KEY" a line ("12 Right", "40 PageUp", "95 P"), "#" starts a
// comment, blank lines are fine, key names as the recorder writes them (letter case ignored);
// "phase TIMER MS" lines as the recorder writes them, for `bi` and `Timer5`, 1 to 30000 ms.
KeyScript ParseKeyScript(std::string_view text);
KeyScript ParseKeyScript(std::istream& in);
KeyScript ReadKeyScript(const std::string& path);

// One line of a key script, as the recorder writes it, is KeyScriptLine
// (platform/script_key_names.h). A whole script, its phases first, then a line per key.
std::string KeyScriptText(const KeyScript& script);

}  // namespace korvalo::levels
