// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>

#include "platform/rect.h"

// The stored layout of the high-score view (TForm4), in client pixels: 281 x 258 outside with the
// classic sizeable frame (4 pixels) and caption (19 pixels) leaves 273 x 231 inside. The client
// size is kept, so the button stays inside whatever frame the desktop draws.
namespace korvalo::high_score_layout {

constexpr int kClientWidth = 273;
constexpr int kClientHeight = 231;
constexpr Rect kPanel{16, 16, 242, 174};
constexpr Rect kOkButton{104, 200, 75, 25};

// Inside the panel.
struct Heading {
  int left, top;
  const char* text;
};
constexpr std::array<Heading, 2> kHeadings{{{80, 2, "Namen"}, {176, 2, "Punkt"}}};
constexpr Rect kHeadingRule{2, 15, 239, 2};
constexpr std::array<Rect, 2> kColumnRules{{{28, 0, 2, 177}, {169, 0, 2, 177}}};
// The row rules reach beyond the panel on both sides; the panel clips them.
constexpr int kRowRuleLeft = -51;
constexpr int kRowRuleWidth = 344;
constexpr int kRuleThickness = 2;
constexpr std::array<int, 9> kRowRuleTops{30, 46, 61, 77, 93, 109, 124, 140, 156};
// The place numbers 1 .. 9 stand one column further right than the two digits of 10.
constexpr int kPlaceNumberLeft = 9;
constexpr int kTenthPlaceNumberLeft = 5;
constexpr std::array<int, 10> kPlaceNumberTops{17, 31, 47, 63, 79, 95, 111, 127, 143, 159};
constexpr int kPlaceNumberWidth = 14;
constexpr int kPlaceNumberHeight = 13;
// The labels of each place: a name grows to the right of its left edge, the right-aligned points
// grow to the left of their right edge.
constexpr std::array<int, 10> kRowTops{17, 33, 49, 64, 80, 96, 112, 127, 143, 159};
constexpr int kNameLeft = 33;
constexpr int kPointsRight = 238;

constexpr Rect PlaceNumberBounds(int place) {
  return {place == 10 ? kTenthPlaceNumberLeft : kPlaceNumberLeft, kPlaceNumberTops[place - 1],
          kPlaceNumberWidth, kPlaceNumberHeight};
}

constexpr Rect RowRule(int top) {
  return {kRowRuleLeft, top, kRowRuleWidth, kRuleThickness};
}

}  // namespace korvalo::high_score_layout
