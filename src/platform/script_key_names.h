// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/ascii_case.h"
#include "platform/key_codes.h"

namespace korvalo {

// The key names of a key script.
// A key script holds one key press per line, "12 Right": the tick and the key's name. The recorder
// writes these names and `kvl play` reads them, so both take them from here. Letters and digits are
// named by themselves ("P", "7"), function keys "F1" to "F24"; any key the game has no code for
// is "Other". Every key but the eight steps, P, C and F5 just stops the player.

struct ScriptKeyName {
  std::uint16_t key;
  std::string_view name;
};

inline constexpr std::array<ScriptKeyName, 22> kScriptKeyNames{{
    {VK_LEFT, "Left"},     {VK_RIGHT, "Right"},      {VK_UP, "Up"},           {VK_DOWN, "Down"},
    {VK_HOME, "Home"},     {VK_END, "End"},          {VK_PRIOR, "PageUp"},    {VK_NEXT, "PageDown"},
    {0, "Other"},          {VK_BACK, "Backspace"},   {VK_TAB, "Tab"},         {VK_CLEAR, "Clear"},
    {VK_RETURN, "Return"}, {VK_SHIFT, "Shift"},      {VK_CONTROL, "Control"}, {VK_MENU, "Alt"},
    {VK_PAUSE, "Pause"},   {VK_CAPITAL, "CapsLock"}, {VK_ESCAPE, "Escape"},   {VK_SPACE, "Space"},
    {VK_INSERT, "Insert"}, {VK_DELETE, "Delete"},
}};

inline constexpr std::uint16_t kFirstFunctionKey = VK_F1;
inline constexpr int kFunctionKeys = 24;

// The name a key script gives a virtual-key code.
inline std::string ScriptKeyNameOf(std::uint16_t key) {
  for (const ScriptKeyName& k : kScriptKeyNames) {
    if (k.key == key) return std::string(k.name);
  }
  if ((key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9')) return std::string(1, char(key));
  if (key >= kFirstFunctionKey && key < kFirstFunctionKey + kFunctionKeys) {
    return "F" + std::to_string(key - kFirstFunctionKey + 1);
  }
  return "Other";
}

// One key press of a key script: "12 Right".
inline std::string KeyScriptLine(std::int32_t tick, std::uint16_t key) {
  return std::to_string(tick) + " " + ScriptKeyNameOf(key);
}

// The virtual-key code of a name in a key script, letter case ignored; nothing for an unknown
// name.
inline std::optional<std::uint16_t> ScriptKeyOf(std::string_view name) {
  auto upper = AsciiUpper;
  for (const ScriptKeyName& k : kScriptKeyNames) {
    if (EqualsIgnoringAsciiCase(k.name, name)) return k.key;
  }
  if (name.size() == 1) {
    const char c = upper(name[0]);
    if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return static_cast<std::uint16_t>(c);
  }
  if (name.size() >= 2 && name.size() <= 3 && upper(name[0]) == 'F' && name[1] != '0') {
    int n = 0;
    for (char c : name.substr(1)) {
      if (c < '0' || c > '9') return std::nullopt;
      n = n * 10 + (c - '0');
    }
    if (n >= 1 && n <= kFunctionKeys) return static_cast<std::uint16_t>(kFirstFunctionKey + n - 1);
  }
  return std::nullopt;
}

// The timer phases of a key script.
// The timers that do not start with the level's play (the pads' `bi`, the periodic repaint
// `Timer5`) beat from whenever they were last switched on. A recording notes where their beat
// stood, "phase bi 370": the first tick of `bi` comes 370 ms after the instant of tick 0, then one
// every interval. A script without such a line leaves the timer as the replay's window starts it.
inline constexpr std::string_view kPhaseWord = "phase";
inline constexpr std::array<std::string_view, 2> kPhasedTimers{"bi", "Timer5"};

inline std::string PhaseLine(std::string_view timer, std::int64_t ms) {
  return std::string(kPhaseWord) + " " + std::string(timer) + " " + std::to_string(ms);
}

}  // namespace korvalo
