// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "led/led.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

namespace korvalo {
namespace {

using Pixel = std::pair<int, int>;

std::set<Pixel> Lit(const TLED& led) {
  std::set<Pixel> lit;
  for (int y = 0; y < led.Height(); ++y) {
    for (int x = 0; x < led.Width(); ++x) {
      if (led.PixelAt(x, y) == led.ForeColor()) lit.insert({x, y});
    }
  }
  return lit;
}

struct CountingObserver : ControlObserver {
  int changes = 0;
  void ControlChanged(const TControl&, const Rect&) override { ++changes; }
};

struct OriginCase {
  int width, height;
  std::uint16_t originX, originY;
};

TEST(TLED, CentresTheFigureRoundingHalfToEvenAndWrappingToSixteenBits) {
  for (const OriginCase& c :
       {OriginCase{40, 50, 10, 6}, OriginCase{37, 50, 9, 6}, OriginCase{38, 50, 10, 6},
        OriginCase{41, 50, 11, 6}, OriginCase{18, 38, 0, 0}, OriginCase{17, 37, 65535, 65535}}) {
    TLED led("led", Rect{0, 0, c.width, c.height});
    led.SetNumber(8);
    EXPECT_EQ(led.OriginX(), c.originX) << c.width;
    EXPECT_EQ(led.OriginY(), c.originY) << c.height;
  }
}

TEST(TLED, ANewControlIsFortyByFiftyGreenOnBlackShowingZero) {
  TLED led("led");
  EXPECT_EQ(led.Width(), 40);
  EXPECT_EQ(led.Height(), 50);
  EXPECT_EQ(led.Number(), 0);
  EXPECT_EQ(led.ForeColor(), clGreen);
  EXPECT_EQ(led.BackColor(), clBlack);
  EXPECT_TRUE(led.Pixels().empty()) << "nothing is drawn on creation";
}

TEST(TLED, EightLightsEverySegmentInsideColumnsNineToTwentyNineAndRowsSixToFortyFour) {
  TLED led("led");
  led.SetNumber(8);
  const auto lit = Lit(led);
  // 51 + 42 + 42 + 51 + 42 + 42 + 49 pixels: the seven segments share none.
  EXPECT_EQ(lit.size(), 319u);
  EXPECT_EQ(lit.begin()->first, 9);
  EXPECT_EQ(lit.rbegin()->first, 29);
  int top = 99, bottom = -1;
  for (const auto& [x, y] : lit) {
    top = std::min(top, y);
    bottom = std::max(bottom, y);
  }
  EXPECT_EQ(top, 6);
  EXPECT_EQ(bottom, 44);
}

TEST(TLED, SegmentLinesLeaveTheirEndPointUnlit) {
  TLED led("led");
  led.SetNumber(7);  // a, b, c
  const auto lit = Lit(led);
  const int ox = 10, oy = 6;
  EXPECT_TRUE(lit.contains({ox + 0, oy + 0}));    // a, line 1 from (0, 0)
  EXPECT_TRUE(lit.contains({ox + 18, oy + 0}));   // ... to 18
  EXPECT_FALSE(lit.contains({ox + 19, oy + 0}));  // its end point (19, 0) stays dark
  EXPECT_TRUE(lit.contains({ox + 19, oy + 2}));   // b, line 1 from (19, 2)
  EXPECT_TRUE(lit.contains({ox + 19, oy + 17}));
  EXPECT_FALSE(lit.contains({ox + 19, oy + 18}));
  EXPECT_TRUE(lit.contains({ox + 17, oy + 34}));  // c, line 3 ends at row 34
  EXPECT_FALSE(lit.contains({ox + 17, oy + 35}));
  EXPECT_FALSE(lit.contains({ox + 2, oy + 19}));  // no middle segment in a 7
  EXPECT_EQ(lit.size(), 51u + 42u + 42u);
}

TEST(TLED, DigitsLightTheirSegments) {
  // Pixel counts per segment: a 51, b 42, c 42, d 51, e 42, f 42, g 49.
  const std::size_t a = 51, b = 42, c = 42, d = 51, e = 42, f = 42, g = 49;
  const std::size_t expected[10] = {a + b + c + d + e + f, b + c,         a + b + d + e + g,
                                    a + b + c + d + g,     b + c + f + g, a + c + d + f + g,
                                    a + c + d + e + f + g, a + b + c,     a + b + c + d + e + f + g,
                                    a + b + c + d + f + g};
  TLED led("led");
  for (std::uint8_t n = 0; n <= 9; ++n) {
    led.SetNumber(n);
    EXPECT_EQ(Lit(led).size(), expected[n]) << int(n);
  }
  led.SetNumber(4);
  EXPECT_TRUE(Lit(led).contains({10 - 1, 6 + 2})) << "f's outer column lies left of the origin";
}

TEST(TLED, ValuesAboveNineShowZero) {
  TLED led("led");
  TLED zero("zero");
  zero.SetNumber(0);
  for (int v : {10, 99, 255}) {
    led.SetNumber(static_cast<std::uint8_t>(v));
    EXPECT_EQ(led.Number(), 0);
    EXPECT_EQ(led.Pixels(), zero.Pixels());
  }
}

TEST(TLED, EverySetRedrawsAtOnceEvenWithTheSameValue) {
  TLED led("led");
  CountingObserver observer;
  led.SetObserver(&observer);
  led.SetNumber(3);
  led.SetNumber(3);
  led.SetForeColor(clGreen);
  led.SetBackColor(clBlack);
  EXPECT_EQ(observer.changes, 4);

  led.SetForeColor(clRed);
  led.SetBackColor(clBlue);
  EXPECT_EQ(led.PixelAt(0, 0), clBlue);
  EXPECT_EQ(led.PixelAt(10, 6), clRed);  // the 3's top segment, in the new colour at once
}

TEST(TLED, TheRevisionMovesOnlyWhenThePixelsDo) {
  TLED led("led");
  led.SetNumber(3);
  const auto three = led.PixelsRevision();
  led.SetNumber(3);
  led.SetForeColor(clGreen);
  led.Paint();
  EXPECT_EQ(led.PixelsRevision(), three);

  // Every input that shapes the picture counts, the size among them (it shows at the next redraw).
  led.SetNumber(8);
  EXPECT_GT(led.PixelsRevision(), three);
  auto before = led.PixelsRevision();
  led.SetBackColor(clBlue);
  EXPECT_GT(led.PixelsRevision(), before);
  before = led.PixelsRevision();
  led.SetWidth(60);
  led.Redraw();
  EXPECT_GT(led.PixelsRevision(), before);
  EXPECT_EQ(led.Pixels().size(), 60u * 50u);
  EXPECT_EQ(led.PixelAt(20, 6), clGreen) << "the 8 moved to the new centre";
  EXPECT_EQ(led.PixelAt(10, 6), clBlue);
}

TEST(TLED, AControlTooSmallForTheFigureShowsOnlyItsGround) {
  TLED tiny("tiny", Rect{0, 0, 17, 37});
  tiny.SetNumber(8);
  EXPECT_TRUE(Lit(tiny).empty());
  EXPECT_EQ(tiny.Pixels().size(), 17u * 37u);

  // At width 18 the origin is 0: column -1 (e and f) and columns 18 and 19 (b, c and the right
  // ends of a, d and g) fall outside and are clipped.
  TLED narrow("narrow", Rect{0, 0, 18, 50});
  narrow.SetNumber(8);
  EXPECT_EQ(Lit(narrow).size(), 319u - (16 + 16) - (14 + 14) - (16 + 16) - 3);

  TLED empty("empty", Rect{0, 0, 0, -5});
  empty.SetNumber(8);
  EXPECT_TRUE(empty.Pixels().empty());
}

}  // namespace
}  // namespace korvalo
