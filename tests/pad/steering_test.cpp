// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pad/steering.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <optional>
#include <vector>

#include "platform/key_codes.h"

namespace korvalo {
namespace {

constexpr int kFull = 32767;

// A stick pushed all the way at `degrees`, anticlockwise from the right as the player sees it.
std::pair<int, int> StickAt(double degrees, int length = kFull) {
  const double radians = degrees * std::numbers::pi / 180.0;
  return {static_cast<int>(std::lround(length * std::cos(radians))),
          static_cast<int>(std::lround(-length * std::sin(radians)))};
}

TEST(Steering, TheStickPointsTheEightWaysOfTheKeys) {
  struct Case {
    double degrees;
    std::uint16_t key;
  };
  // Each way at its middle and near both edges of its 45-degree sector.
  for (const Case& c :
       {Case{0, VK_RIGHT}, Case{20, VK_RIGHT}, Case{340, VK_RIGHT}, Case{45, VK_PRIOR},
        Case{25, VK_PRIOR}, Case{65, VK_PRIOR}, Case{90, VK_UP}, Case{110, VK_UP},
        Case{135, VK_HOME}, Case{180, VK_LEFT}, Case{200, VK_LEFT}, Case{225, VK_END},
        Case{270, VK_DOWN}, Case{250, VK_DOWN}, Case{315, VK_NEXT}, Case{295, VK_NEXT}}) {
    const auto [x, y] = StickAt(c.degrees);
    EXPECT_EQ(KeyOf(DirectionOfStick(x, y, Direction::None)), c.key) << c.degrees << " degrees";
  }
}

TEST(Steering, AStickNearItsMiddlePointsNowhere) {
  for (const int length : {0, 3000, kStickPushed - 100}) {
    for (const double degrees : {0.0, 45.0, 130.0, 270.0}) {
      const auto [x, y] = StickAt(degrees, length);
      EXPECT_EQ(DirectionOfStick(x, y, Direction::None), Direction::None) << length;
    }
  }
  // Once pushed, it keeps pointing down to the smaller figure, then lets go.
  const auto [x, y] = StickAt(90, (kStickPushed + kStickHeld) / 2);
  EXPECT_EQ(DirectionOfStick(x, y, Direction::None), Direction::None);
  EXPECT_EQ(DirectionOfStick(x, y, Direction::Up), Direction::Up);
  const auto [x2, y2] = StickAt(90, kStickHeld - 100);
  EXPECT_EQ(DirectionOfStick(x2, y2, Direction::Up), Direction::None);
}

TEST(Steering, AThumbOnTheLineBetweenTwoWaysKeepsTheWayItCameFrom) {
  // 22.5 degrees is the line between right and up-right.
  for (const double degrees : {18.0, 22.5, 27.0}) {
    const auto [x, y] = StickAt(degrees);
    EXPECT_EQ(DirectionOfStick(x, y, Direction::Right), Direction::Right) << degrees;
    EXPECT_EQ(DirectionOfStick(x, y, Direction::UpRight), Direction::UpRight) << degrees;
  }
  // Further on, the new way wins.
  const auto [x, y] = StickAt(22.5 + kSectorKeep + 2);
  EXPECT_EQ(DirectionOfStick(x, y, Direction::Right), Direction::UpRight);
  // Held the other way round the circle, at 0 / 360 degrees.
  const auto [x2, y2] = StickAt(355);
  EXPECT_EQ(DirectionOfStick(x2, y2, Direction::Right), Direction::Right);
  EXPECT_EQ(DirectionOfStick(x2, y2, Direction::DownRight), Direction::Right);
}

TEST(Steering, TheHatsBitsAreTheWaysAndOppositesCancel) {
  struct Case {
    std::uint8_t bits;
    Direction direction;
  };
  for (const Case& c :
       {Case{0, Direction::None}, Case{kHatUp, Direction::Up},
        Case{kHatUp | kHatRight, Direction::UpRight}, Case{kHatRight, Direction::Right},
        Case{kHatDown | kHatRight, Direction::DownRight}, Case{kHatDown, Direction::Down},
        Case{kHatDown | kHatLeft, Direction::DownLeft}, Case{kHatLeft, Direction::Left},
        Case{kHatUp | kHatLeft, Direction::UpLeft}, Case{kHatUp | kHatDown, Direction::None},
        Case{kHatUp | kHatDown | kHatLeft, Direction::Left}}) {
    EXPECT_EQ(DirectionOfHat(c.bits), c.direction) << int{c.bits};
  }
}

// What a pad sends as its stick and d-pad move: a key only when the way changes, nothing when let
// go, and the same key again after a let-go (as a key pressed again).
TEST(Steering, AKeyGoesOnlyWhenTheWayChanges) {
  Steering s;
  struct Step {
    const char* what;
    void (*move)(Steering&);
    std::optional<std::uint16_t> key;
  };
  const std::vector<Step> steps{
      {"nothing moved", [](Steering&) {}, std::nullopt},
      {"stick right", [](Steering& p) { p.SetStickX(kFull); }, VK_RIGHT},
      {"still right", [](Steering& p) { p.SetStickX(kFull - 500); }, std::nullopt},
      {"and up", [](Steering& p) { p.SetStickY(-kFull); }, VK_PRIOR},
      {"let go", [](Steering& p) { p.SetStickX(0), p.SetStickY(0); }, std::nullopt},
      {"right again", [](Steering& p) { p.SetStickX(kFull); }, VK_RIGHT},
      {"d-pad down wins", [](Steering& p) { p.SetHatBit(kHatDown, true); }, VK_DOWN},
      {"and left", [](Steering& p) { p.SetHatBit(kHatLeft, true); }, VK_END},
      {"d-pad let go: the stick again", [](Steering& p) { p.SetHat(0); }, VK_RIGHT},
      {"stick let go", [](Steering& p) { p.SetStickX(0); }, std::nullopt},
      {"d-pad up", [](Steering& p) { p.SetHatBit(kHatUp, true); }, VK_UP},
      {"up let go", [](Steering& p) { p.SetHatBit(kHatUp, false); }, std::nullopt},
      {"up again", [](Steering& p) { p.SetHatBit(kHatUp, true); }, VK_UP},
  };
  for (const Step& step : steps) {
    step.move(s);
    EXPECT_EQ(s.Look(), step.key) << step.what;
  }
}

}  // namespace
}  // namespace korvalo
