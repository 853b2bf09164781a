// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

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
    {VK_LEFT, "Left"}, {VK_RIGHT, "Right"}, {VK_UP, "Up"},        {VK_DOWN, "Down"},
    {VK_HOME, "Home"}, {VK_END, "End"},     {VK_PRIOR, "PageUp"}, {VK_NEXT, "PageDown"},
    {0, "Other"},      {8, "Backspace"},    {9, "Tab"},           {12, "Clear"},
    {13, "Return"},    {16, "Shift"},       {17, "Control"},      {18, "Alt"},
    {19, "Pause"},     {20, "CapsLock"},    {27, "Escape"},       {32, "Space"},
    {45, "Insert"},    {46, "Delete"},
}};

inline constexpr std::uint16_t kFirstFunctionKey = 112;  // F1; F5 is 116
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

// The virtual-key code of a name in a key script, letter case ignored; nothing for an unknown
// name.
inline std::optional<std::uint16_t> ScriptKeyOf(std::string_view name) {
  auto upper = [](char c) { return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c; };
  auto same = [&](std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
      if (upper(a[i]) != upper(b[i])) return false;
    }
    return true;
  };
  for (const ScriptKeyName& k : kScriptKeyNames) {
    if (same(k.name, name)) return k.key;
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

}  // namespace korvalo
