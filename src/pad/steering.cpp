// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pad/steering.h"

#include <array>
#include <cmath>
#include <numbers>

#include "platform/key_codes.h"

namespace korvalo {

namespace {

// Indexed by Direction.
constexpr std::array<std::uint16_t, 9> kKeys{0,       VK_RIGHT, VK_PRIOR, VK_UP,  VK_HOME,
                                             VK_LEFT, VK_END,   VK_DOWN,  VK_NEXT};

// Indexed by the sign of the step, (dx + 1) + 3 * (dy + 1), screen coordinates.
constexpr std::array<Direction, 9> kByStep{
    Direction::UpLeft,   Direction::Up,   Direction::UpRight,
    Direction::Left,     Direction::None, Direction::Right,
    Direction::DownLeft, Direction::Down, Direction::DownRight,
};

constexpr double kSector = 45.0;

// The stick's angle in degrees, 0 to the right, anticlockwise on the screen.
double AngleOf(int x, int y) {
  const double degrees = std::atan2(-static_cast<double>(y), x) * 180.0 / std::numbers::pi;
  return degrees < 0 ? degrees + 360.0 : degrees;
}

// How far an angle lies from the middle of a direction's sector, 0 to 180 degrees.
double DistanceToSector(double angle, Direction direction) {
  const double middle = (static_cast<int>(direction) - 1) * kSector;
  const double apart = std::fabs(angle - middle);
  return apart > 180.0 ? 360.0 - apart : apart;
}

}  // namespace

Direction DirectionOfStick(int x, int y, Direction held) {
  const double length = std::hypot(static_cast<double>(x), static_cast<double>(y));
  const bool holding = held != Direction::None;
  if (length < (holding ? kStickHeld : kStickPushed)) return Direction::None;
  const double angle = AngleOf(x, y);
  if (holding && DistanceToSector(angle, held) <= kSector / 2 + kSectorKeep) return held;
  const int sector = static_cast<int>(std::lround(angle / kSector)) % 8;
  return static_cast<Direction>(sector + 1);
}

Direction DirectionOfHat(std::uint8_t bits) {
  const int dx = ((bits & kHatRight) != 0) - ((bits & kHatLeft) != 0);
  const int dy = ((bits & kHatDown) != 0) - ((bits & kHatUp) != 0);
  return kByStep[static_cast<std::size_t>((dx + 1) + 3 * (dy + 1))];
}

std::uint16_t KeyOf(Direction direction) {
  return kKeys[static_cast<std::size_t>(direction)];
}

std::optional<std::uint16_t> Steering::Look() {
  const Direction byHat = DirectionOfHat(hat_);
  const Direction now = byHat != Direction::None ? byHat : DirectionOfStick(x_, y_, held_);
  if (now == held_) return std::nullopt;
  held_ = now;
  if (now == Direction::None) return std::nullopt;
  return KeyOf(now);
}

}  // namespace korvalo
