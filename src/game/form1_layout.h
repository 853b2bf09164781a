// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>

#include "platform/color.h"
#include "platform/controls.h"
#include "platform/rect.h"

// The stored layout of the main window: where every component sits and how it looks before the
// first level is laid out.
namespace korvalo::layout {

constexpr TFont kStripFont{FontFace::MSSansSerif, 19, clBlack, false};

constexpr TShape::Look kWallLook{ShapeFigure::Rectangle, clGreen, clWallOutline, 4, false};
constexpr TShape::Look kRoundWallLook{ShapeFigure::RoundRect, clGreen, clWallOutline, 4, false};
constexpr TShape::Look kDotLook{ShapeFigure::Circle, clYellow, clBlack, 2, false};
constexpr TShape::Look kTrapLook{ShapeFigure::Rectangle, clBlack, clBlack, 1, true};
constexpr TShape::Look kBlockLook{ShapeFigure::Rectangle, clBlue, clOlive, 1, true};

// Shape1..Shape4: right, bottom, top and left border walls.
constexpr std::array<Rect, 4> kBorderWalls{{
    {548, 17, 17, 342},
    {0, 343, 551, 17},
    {0, 0, 565, 17},
    {0, 17, 17, 342},
}};

// Shape5..Shape30 wait as small squares in the top-left corner of the playfield, under the
// cover, until a level places them.
constexpr Rect PlacedWallPlaceholder(int n) {
  return {24 + 9 * ((n - 5) % 13), n <= 17 ? 24 : 36, 8, 8};
}
constexpr bool StoredAsRoundRect(int n) {
  return n >= 19 && n <= 29;
}

constexpr Rect kDot{-10, 0, 8, 8};
constexpr Rect kTrap{240, 112, 25, 25};
constexpr Rect kTrap2{312, 128, 25, 25};
constexpr Rect kMessageLabel{208, 144, 154, 37};
constexpr TFont kMessageFont{FontFace::MSSansSerif, 32, clYellow, false};
constexpr Rect kExtraLife{152, 320, 15, 15};
constexpr Rect kPad1{200, 280, 17, 17};
constexpr Rect kPad2{424, 216, 17, 17};
constexpr std::array<Rect, 6> kBlocks{{
    {384, 104, 25, 25},
    {392, 112, 25, 25},
    {400, 120, 25, 25},
    {408, 128, 25, 25},
    {416, 136, 25, 25},
    {424, 144, 25, 25},
}};

constexpr Rect kCover{18, 18, 528, 324};
constexpr Rect kStrip{0, 359, 565, 75};
constexpr Rect kBeamBar{120, 416, 425, 16};

// Controls of the strip, relative to it.
constexpr int kLedTop = -1;
constexpr int kLedHeight = 50;
constexpr Rect kScoreLed1{71, kLedTop, 40, kLedHeight};
constexpr Rect kScoreLed2{103, kLedTop, 40, kLedHeight};
constexpr Rect kScoreLed3{135, kLedTop, 40, kLedHeight};
constexpr Rect kScoreLed4{167, kLedTop, 40, kLedHeight};
constexpr Rect kScoreLed5{199, kLedTop, 40, kLedHeight};
constexpr Rect kLivesLed1{357, kLedTop, 41, kLedHeight};
constexpr Rect kLivesLed2{329, kLedTop, 37, kLedHeight};
constexpr Rect kLivesLed3{297, kLedTop, 40, kLedHeight};
constexpr Rect kLevelLed1{488, kLedTop, 38, kLedHeight};
constexpr Rect kLevelLed2{457, kLedTop, 37, kLedHeight};

constexpr Rect kLivesLabel{239, 11, 59, 24};
constexpr Rect kUnusedLabel{456, 24, 32, 13};
constexpr Rect kLevelLabel{401, 12, 50, 24};
constexpr Rect kScoreLabel{15, 9, 63, 24};
constexpr Rect kPauseLabel{8, -11, 544, 72};
constexpr Rect kBeamLabel{16, 56, 103, 16};

constexpr TFont kLivesFont{FontFace::MSSansSerif, 19, clLime, false};
constexpr TFont kLevelFont{FontFace::MSSansSerif, 19, clFuchsia, false};
constexpr TFont kScoreFont{FontFace::MSSansSerif, 19, clRed, false};
constexpr TFont kPauseFont{FontFace::Tahoma, 60, clBlue, false};
constexpr TFont kBeamFont{FontFace::MSSansSerif, 13, clYellow, true};

// Every digit of the main window starts showing 9.
constexpr std::uint8_t kStoredDigit = 9;

}  // namespace korvalo::layout
