// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

namespace korvalo {

// The access code of the cheat console: a setting of the game in the user's settings store
// (value "2.0/Zugangscode"), "bimsa" when none is set. It is only ever read, never shown, logged
// or written.
std::string CheatAccessCode();

}  // namespace korvalo
