// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// StrToInt takes any text; what it accepts comes back unchanged through IntToStr, and what it
// rejects it names in a message of well-formed UTF-8, whatever bytes the text held.
#include <cstdlib>
#include <string_view>

#include "platform/str_to_int.h"
#include "platform/text_encoding.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  try {
    const std::int32_t value = korvalo::StrToInt(text);
    if (korvalo::StrToInt(korvalo::IntToStr(value)) != value) std::abort();
  } catch (const korvalo::EConvertError& e) {
    if (!korvalo::IsUtf8(e.what())) std::abort();
  }
  return 0;
}
