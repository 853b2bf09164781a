// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

namespace korvalo {

// The virtual-key codes the game's key handler understands.
constexpr std::uint16_t VK_PRIOR = 33;  // Page Up
constexpr std::uint16_t VK_NEXT = 34;   // Page Down
constexpr std::uint16_t VK_END = 35;
constexpr std::uint16_t VK_HOME = 36;
constexpr std::uint16_t VK_LEFT = 37;
constexpr std::uint16_t VK_UP = 38;
constexpr std::uint16_t VK_RIGHT = 39;
constexpr std::uint16_t VK_DOWN = 40;
constexpr std::uint16_t VK_C = 67;
constexpr std::uint16_t VK_P = 80;
constexpr std::uint16_t VK_F5 = 116;

}  // namespace korvalo
