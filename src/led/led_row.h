// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <vector>

#include "led/led.h"

namespace korvalo {

// Digit controls read together as one decimal number, listed from left to right; the last
// control holds the units.
using LedRow = std::vector<TLED*>;

// Shows n on the row: units on the right, zeros on the left, digits beyond the row's width
// dropped. Every control is written and redrawn, also when its digit stays.
void ShowDigits(const LedRow& row, std::int32_t n);

}  // namespace korvalo
