// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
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

// Keys the game reads only as "not a step": they stop the player. Named so that the translation
// from the toolkit's keys and the key scripts' names spell them alike.
constexpr std::uint16_t VK_BACK = 8;
constexpr std::uint16_t VK_TAB = 9;
constexpr std::uint16_t VK_CLEAR = 12;  // the keypad's 5 without NumLock
constexpr std::uint16_t VK_RETURN = 13;
constexpr std::uint16_t VK_SHIFT = 16;
constexpr std::uint16_t VK_CONTROL = 17;
constexpr std::uint16_t VK_MENU = 18;  // Alt
constexpr std::uint16_t VK_PAUSE = 19;
constexpr std::uint16_t VK_CAPITAL = 20;  // Caps Lock
constexpr std::uint16_t VK_ESCAPE = 27;
constexpr std::uint16_t VK_SPACE = 32;
constexpr std::uint16_t VK_INSERT = 45;
constexpr std::uint16_t VK_DELETE = 46;
constexpr std::uint16_t VK_F1 = 112;  // F1 .. F24 follow one another
constexpr std::uint16_t VK_F11 = VK_F1 + 10;

// A direction key and the way it steps the player: -1, 0 or +1 columns and rows. The diagonals
// follow the numeric keypad: Home up-left, Page Up up-right, End down-left, Page Down down-right.
struct StepKey {
  std::uint16_t key;
  std::int8_t dx;
  std::int8_t dy;
};

constexpr std::array<StepKey, 8> kStepKeys{{
    {VK_PRIOR, +1, -1},
    {VK_NEXT, +1, +1},
    {VK_END, -1, +1},
    {VK_HOME, -1, -1},
    {VK_LEFT, -1, 0},
    {VK_UP, 0, -1},
    {VK_RIGHT, +1, 0},
    {VK_DOWN, 0, +1},
}};

// The keys the game does something with, which a host gives to the game rather than to anything
// of its own: the directions, P, C, F5, and F11, which stops the player before the view changes.
constexpr std::array<std::uint16_t, 12> kGameKeys{VK_PRIOR, VK_NEXT, VK_END,   VK_HOME,
                                                  VK_LEFT,  VK_UP,   VK_RIGHT, VK_DOWN,
                                                  VK_C,     VK_P,    VK_F5,    VK_F11};

}  // namespace korvalo
