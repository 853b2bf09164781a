// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A level link is read from any text a player pastes or opens: it either gives lines that a level
// file can hold and that give the same code again, or it is refused; it never crashes. And the
// same bytes read as a level file give a code that brings back exactly their lines.
#include <cstdlib>
#include <string_view>
#include <variant>

#include "game/level_file.h"
#include "game/level_link.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);

  const auto decoded = korvalo::DecodeLevelLink(text);
  if (const auto* lines = std::get_if<std::vector<std::string>>(&decoded)) {
    if (korvalo::SplitLevelText(korvalo::LevelFileText(*lines)) != *lines) std::abort();
    const auto again = korvalo::DecodeLevelLink(korvalo::LevelCode(*lines));
    if (!std::holds_alternative<std::vector<std::string>>(again) ||
        std::get<std::vector<std::string>>(again) != *lines)
      std::abort();
  }

  const auto lines = korvalo::SplitLevelText(text);
  const auto back = korvalo::DecodeLevelLink(korvalo::LevelCode(lines));
  if (!std::holds_alternative<std::vector<std::string>>(back) ||
      std::get<std::vector<std::string>>(back) != lines)
    std::abort();
  return 0;
}
