// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <optional>

namespace korvalo {

// The eight ways the smiley can go, and none, counted anticlockwise from the right as the stick's
// angle runs.
enum class Direction : std::uint8_t {
  None,
  Right,
  UpRight,
  Up,
  UpLeft,
  Left,
  DownLeft,
  Down,
  DownRight
};

// The bits of a hat as SDL reports them; the d-pad of a known pad is read as a hat as well.
inline constexpr std::uint8_t kHatUp = 1;
inline constexpr std::uint8_t kHatRight = 2;
inline constexpr std::uint8_t kHatDown = 4;
inline constexpr std::uint8_t kHatLeft = 8;

// A stick nearer its middle than this (of 32767) points nowhere; once it points somewhere, it keeps
// pointing until it comes back nearer than the smaller figure, so a hand resting at the edge does
// not steer and stop by turns.
inline constexpr int kStickPushed = 12000;
inline constexpr int kStickHeld = 8000;
// Half the width of a direction's sector is 22.5 degrees; the direction the stick points to keeps
// this much more on either side, so a thumb on the line between two sectors does not make the
// smiley zigzag.
inline constexpr double kSectorKeep = 7.5;

// The direction of a stick at (x, y), SDL's axes (y grows downwards), given the direction it
// pointed to before.
Direction DirectionOfStick(int x, int y, Direction held);
// The direction of a hat's bits; opposite bits cancel out.
Direction DirectionOfHat(std::uint8_t bits);
// The game's key for a direction: the cursor keys, and Home, Page Up, End, Page Down for the
// diagonals, as on the numeric keypad; 0 for none.
std::uint16_t KeyOf(Direction direction);

// One pad's steering: its stick and its d-pad or hat as they stand now, and where they pointed when
// last looked at. The d-pad wins over the stick while it is pressed.
class Steering {
 public:
  void SetStickX(int x) { x_ = x; }
  void SetStickY(int y) { y_ = y; }
  void SetHat(std::uint8_t bits) { hat_ = bits; }
  void SetHatBit(std::uint8_t bit, bool pressed) {
    hat_ = static_cast<std::uint8_t>(pressed ? (hat_ | bit) : (hat_ & ~bit));
  }

  // The key of the direction the pad points to now, when it has changed since the last look. A
  // released stick or d-pad sends nothing, as a released key does; the smiley goes on its way.
  std::optional<std::uint16_t> Look();

 private:
  int x_ = 0;
  int y_ = 0;
  std::uint8_t hat_ = 0;
  Direction held_ = Direction::None;
};

}  // namespace korvalo
