// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "levels/key_script.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <iterator>

#include "platform/script_key_names.h"

namespace korvalo::levels {

namespace {

// Turns a key script's text into timer phases and timed key presses, and writes such a script back
// as text. The path and stream readers hand over to the text parser, which takes one line at a
// time, cuts its comment and splits it into words. A phase line goes to PhaseOf, any other to
// TickOf and KeyOf. The first line that breaks a rule throws KeyScriptError with its number, so a
// caller gets a whole script or none.
constexpr const char* kShape = "expected a tick and a key, as in '12 Right'";

std::string_view WithoutComment(std::string_view line) {
  // Without a '#', find gives npos and substr returns the whole line.
  return line.substr(0, line.find('#'));
}

// The words of a line, split at blanks and the other white space a stream skips.
std::vector<std::string> WordsOf(std::string_view line) {
  constexpr std::string_view kBlanks = " \t\n\v\f\r";
  std::vector<std::string> words;
  for (std::size_t at = line.find_first_not_of(kBlanks); at != std::string_view::npos;) {
    // For the line's last word find_first_of gives npos; the minimum turns that into the line's
    // length.
    const std::size_t end = std::min(line.find_first_of(kBlanks, at), line.size());
    words.emplace_back(line.substr(at, end - at));
    at = line.find_first_not_of(kBlanks, end);
  }
  return words;
}

std::int32_t TickOf(const std::string& text, int line) {
  std::int32_t tick = -1;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), tick);
  // The end pointer must reach the end of the text, or "12x" would be read as 12. Numbers too
  // large for 32 bits come back as an error.
  if (error != std::errc() || end != text.data() + text.size() || tick < 0 ||
      tick > kMaxScriptTick) {
    throw KeyScriptError(line, "the tick '" + text + "' is not a whole number from 0 to " +
                                   std::to_string(kMaxScriptTick));
  }
  return tick;
}

std::uint16_t KeyOf(const std::string& name, int line) {
  if (const auto key = ScriptKeyOf(name)) return *key;
  throw KeyScriptError(line, "unknown key '" + name +
                                 "' (keys are Left Right Up Down Home End PageUp PageDown, P, C, "
                                 "F5, a letter or a digit)");
}

constexpr std::int64_t kLongestPhase = 30000;  // Timer5's interval

// A "phase TIMER MS" line, its words.
TimerPhase PhaseOf(const std::vector<std::string>& words, int line, const KeyScript& script) {
  if (words.size() != 3) {
    throw KeyScriptError(line, "expected a timer and milliseconds, as in 'phase bi 370'");
  }
  const std::string& timer = words[1];
  const std::string& msText = words[2];
  const auto known = std::find(kPhasedTimers.begin(), kPhasedTimers.end(), timer);
  if (known == kPhasedTimers.end()) {
    throw KeyScriptError(line, "no phase for the timer '" + timer + "' (only bi and Timer5)");
  }
  std::int64_t ms = 0;
  const auto [end, error] = std::from_chars(msText.data(), msText.data() + msText.size(), ms);
  if (error != std::errc() || end != msText.data() + msText.size() || ms < 1 ||
      ms > kLongestPhase) {
    throw KeyScriptError(line, "the phase '" + msText + "' is not a whole number from 1 to " +
                                   std::to_string(kLongestPhase));
  }
  // The script holds the phases of earlier lines only, so a repeated timer is caught at its second
  // line and the message can name the first.
  for (const TimerPhase& p : script.phases) {
    if (p.timer == timer) {
      throw KeyScriptError(line, "a second phase for " + timer + " (the first is on line " +
                                     std::to_string(p.line) + ")");
    }
  }
  return TimerPhase{timer, ms, line};
}

}  // namespace

KeyScript ParseKeyScript(std::string_view text) {
  KeyScript script;
  int line = 1;
  // The line count goes up in the loop header, so the continues for blank and phase lines still
  // count them.
  for (std::size_t at = 0; at < text.size(); ++line) {
    const std::size_t end = std::min(text.find('\n', at), text.size());
    const std::vector<std::string> words = WordsOf(WithoutComment(text.substr(at, end - at)));
    // Steps over the newline; after a last line without one it lies past the end and stops the
    // loop.
    at = end + 1;
    if (words.empty()) continue;  // blank or only a comment
    if (words[0] == kPhaseWord) {
      script.phases.push_back(PhaseOf(words, line, script));
      continue;
    }
    if (words.size() != 2) throw KeyScriptError(line, kShape);
    const ScriptedKey key{TickOf(words[0], line), KeyOf(words[1], line), line};
    // Equal ticks are allowed: 12 after 12 passes, 11 after 12 throws.
    if (!script.keys.empty() && key.tick < script.keys.back().tick) {
      throw KeyScriptError(line, "tick " + std::to_string(key.tick) + " comes before tick " +
                                     std::to_string(script.keys.back().tick) + " of line " +
                                     std::to_string(script.keys.back().line) +
                                     "; ticks must not decrease");
    }
    script.keys.push_back(key);
  }
  return script;
}

KeyScript ParseKeyScript(std::istream& in) {
  const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  return ParseKeyScript(text);
}

KeyScript ReadKeyScript(const std::string& path) {
  std::ifstream in(path);
  if (!in) throw KeyScriptError(0, "cannot read the key script");
  return ParseKeyScript(in);
}

std::string KeyScriptText(const KeyScript& script) {
  std::string text;
  // Phases come first whatever their place in the source; comments and blank lines are not kept in
  // KeyScript and so don't come back.
  for (const TimerPhase& p : script.phases) text += PhaseLine(p.timer, p.ms) + "\n";
  for (const ScriptedKey& k : script.keys) text += KeyScriptLine(k.tick, k.key) + "\n";
  return text;
}

}  // namespace korvalo::levels
