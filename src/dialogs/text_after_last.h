// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>

namespace korvalo {

// The characters after the last `separator` in `text`; the whole text when there is none.
std::string TextAfterLast(std::string_view text, char separator);

}  // namespace korvalo
