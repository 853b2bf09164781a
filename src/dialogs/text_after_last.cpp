// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "dialogs/text_after_last.h"

namespace korvalo {

std::string TextAfterLast(std::string_view text, char separator) {
  std::size_t from = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == separator) from = i + 1;
  }
  return std::string(text.substr(from));
}

}  // namespace korvalo
