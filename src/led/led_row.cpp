// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "led/led_row.h"

#include <string>

namespace korvalo {

void ShowDigits(const LedRow& row, std::int32_t n) {
  // Callers never pass a negative number; its magnitude is shown should one slip through.
  const std::int64_t magnitude = n < 0 ? -std::int64_t{n} : std::int64_t{n};
  const std::string text = std::to_string(magnitude);
  const std::size_t width = row.size();
  for (std::size_t k = 1; k <= width; ++k) {
    const std::uint8_t digit =
        k <= text.size() ? static_cast<std::uint8_t>(text[text.size() - k] - '0') : 0;
    row[width - k]->SetNumber(digit);
  }
}

}  // namespace korvalo
