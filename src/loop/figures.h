// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

#include "platform/rect.h"

namespace korvalo {

// The player and the enemies are 15 x 15 sprites; erasing one fills exactly its square.
constexpr std::int32_t kFigureSide = 15;

constexpr Rect FigureSquare(std::int32_t x, std::int32_t y) {
  return {x, y, kFigureSide, kFigureSide};
}

// Frames of the figures' image list.
constexpr int kPlayerFrame = 0;
constexpr int kEnemyFrame = 1;

}  // namespace korvalo
