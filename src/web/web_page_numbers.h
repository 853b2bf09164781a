// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

namespace korvalo {

// The numbers the page's scripts lay out and pass on by, as one JSON object: the layouts of the
// windows around the main one, the bits of the menus' kinds of entry and the key codes the game
// reads. They are written once, in the game, which tells the page as it starts (TellPageNumbers),
// so the page's scripts keep no copy of them.
std::string PageNumbersJson();

// Tells the page the numbers above, before it starts a game.
void TellPageNumbers();

}  // namespace korvalo
