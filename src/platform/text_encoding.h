// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace korvalo {

// Whether two texts are the same apart from the case of ASCII letters, as the game's lookups of
// names and keys compare them.
bool EqualsIgnoringAsciiCase(std::string_view a, std::string_view b);

// Appends one character in UTF-8: one to four bytes.
void AppendUtf8(std::string& out, char32_t c);

// Whether the bytes are well-formed UTF-8: shortest forms only, no surrogates, nothing past
// U+10FFFF.
bool IsUtf8(std::string_view bytes);

// Windows-1252 text as UTF-8. The five bytes that code page leaves unassigned (0x81, 0x8D, 0x8F,
// 0x90, 0x9D) become the control characters of the same number, as Windows converts them.
std::string Windows1252ToUtf8(std::string_view bytes);

// Text from a file for a message the player reads: UTF-8 files show as they are, the game's own
// Windows-1252 files are converted, so "Größe" reads right from either.
std::string ReadableText(std::string_view bytes);

}  // namespace korvalo
