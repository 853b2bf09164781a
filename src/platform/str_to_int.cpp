// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/str_to_int.h"

#include <cstdint>

#include "platform/text_encoding.h"

namespace korvalo {

std::optional<std::int32_t> TryStrToInt(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
    negative = text[i] == '-';
    ++i;
  }
  if (i == text.size()) return std::nullopt;
  constexpr std::int64_t kLimit = std::int64_t{1} << 31;  // magnitude of INT32_MIN
  std::int64_t magnitude = 0;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (c < '0' || c > '9') return std::nullopt;
    magnitude = magnitude * 10 + (c - '0');
    if (magnitude > kLimit) return std::nullopt;
  }
  if (!negative && magnitude == kLimit) return std::nullopt;
  return static_cast<std::int32_t>(negative ? -magnitude : magnitude);
}

// The rest of the message is the game's own UTF-8; only the offending text may come from a file
// of either code page.
std::string NotAnIntegerMessage(std::string_view text) {
  return "'" + ReadableText(text) + "' ist kein gültiger Integerwert.";
}

std::int32_t StrToInt(std::string_view text) {
  if (const std::optional<std::int32_t> value = TryStrToInt(text)) return *value;
  throw EConvertError(NotAnIntegerMessage(text));
}

std::string IntToStr(std::int32_t value) {
  return std::to_string(value);
}

}  // namespace korvalo
