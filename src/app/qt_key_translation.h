// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

class QKeyEvent;

namespace korvalo {

// The virtual-key code of a key press, as the game's key handler reads it; 0 for keys that have
// none. The keypad's digits stand for the cursor keys, so its diagonals work with NumLock on too.
std::uint16_t VirtualKeyOf(const QKeyEvent& event);

}  // namespace korvalo
