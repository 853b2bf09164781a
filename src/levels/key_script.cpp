// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "levels/key_script.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <sstream>

#include "platform/script_key_names.h"

namespace korvalo::levels {

namespace {

constexpr const char* kShape = "expected a tick and a key, as in '12 Right'";

std::string WithoutComment(const std::string& line) {
  return line.substr(0, line.find('#'));
}

std::int32_t TickOf(const std::string& text, int line) {
  std::int32_t tick = -1;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), tick);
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

TimerPhase PhaseOf(std::istringstream& fields, int line, const KeyScript& script) {
  std::string timer, msText, extra;
  if (!(fields >> timer >> msText) || (fields >> extra)) {
    throw KeyScriptError(line, "expected a timer and milliseconds, as in 'phase bi 370'");
  }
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
  for (const TimerPhase& p : script.phases) {
    if (p.timer == timer) {
      throw KeyScriptError(line, "a second phase for " + timer + " (the first is on line " +
                                     std::to_string(p.line) + ")");
    }
  }
  return TimerPhase{timer, ms, line};
}

}  // namespace

KeyScript ParseKeyScript(std::istream& in) {
  KeyScript script;
  std::string text;
  for (int line = 1; std::getline(in, text); ++line) {
    std::istringstream fields(WithoutComment(text));
    std::string tickText, name, extra;
    if (!(fields >> tickText)) continue;  // blank or only a comment
    if (tickText == kPhaseWord) {
      script.phases.push_back(PhaseOf(fields, line, script));
      continue;
    }
    if (!(fields >> name) || (fields >> extra)) throw KeyScriptError(line, kShape);
    const ScriptedKey key{TickOf(tickText, line), KeyOf(name, line), line};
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

KeyScript ReadKeyScript(const std::string& path) {
  std::ifstream in(path);
  if (!in) throw KeyScriptError(0, "cannot read the key script");
  return ParseKeyScript(in);
}

std::string KeyScriptText(const KeyScript& script) {
  std::string text;
  for (const TimerPhase& p : script.phases) text += PhaseLine(p.timer, p.ms) + "\n";
  for (const ScriptedKey& k : script.keys) text += KeyScriptLine(k.tick, k.key) + "\n";
  return text;
}

}  // namespace korvalo::levels
