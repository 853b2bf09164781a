// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <algorithm>
#include <string_view>

namespace korvalo {

// The letter in upper case when it is one of A..Z in either case; any other byte as it is.
constexpr char AsciiUpper(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// The same text when ASCII letters are compared without their case: component names ("Shape17",
// "shape17"), the INI file's section names and the names in a key script.
constexpr bool EqualsIgnoringAsciiCase(std::string_view a, std::string_view b) {
  // std::equal over two ranges rather than std::ranges::equal, which the browser build's library
  // lacks.
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [](char x, char y) { return AsciiUpper(x) == AsciiUpper(y); });
}

}  // namespace korvalo
