// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace korvalo {

// A text that is not an integer. It travels up to the event dispatch, which shows its message
// in the error box and carries on with the next event.
class EConvertError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Optional leading blanks, an optional sign, decimal digits and nothing after them, within the
// 32-bit range; anything else throws EConvertError naming the text.
std::int32_t StrToInt(std::string_view text);

// The same reading without the throw, and the message StrToInt throws with, for tools that report
// many lines at once. The message names the text as it reads in UTF-8 or, failing that, in
// Windows-1252.
std::optional<std::int32_t> TryStrToInt(std::string_view text);
std::string NotAnIntegerMessage(std::string_view text);

std::string IntToStr(std::int32_t value);

}  // namespace korvalo
