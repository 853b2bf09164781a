// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include "platform/rect.h"

namespace korvalo {
namespace {

struct Case {
  Box box;
  bool touches;
  const char* what;
};

TEST(Touches, IsAnOverlapOfHalfOpenRanges) {
  const Rect wall{100, 50, 20, 10};  // columns 100..119, rows 50..59
  for (const Case& c : {
           Case{{90, 40, 101, 51}, true, "overlaps the top-left pixel"},
           Case{{90, 40, 100, 51}, false, "ends just left of it"},
           Case{{120, 50, 130, 60}, false, "starts just right of it"},
           Case{{119, 59, 130, 70}, true, "overlaps the bottom-right pixel"},
           Case{{100, 60, 120, 70}, false, "starts just below it"},
           Case{{105, 52, 106, 53}, true, "lies inside"},
           Case{{0, 0, 1000, 1000}, true, "covers it"},
       }) {
    EXPECT_EQ(Touches(c.box, wall), c.touches) << c.what;
  }
}

TEST(Touches, WrapsLikeThirtyTwoBitArithmeticInsteadOfOverflowing) {
  // A level may place a wall at the very end of the integer range: its right edge wraps negative.
  const Rect far{INT32_MAX - 5, 0, 10, 10};
  EXPECT_LT(far.Right(), 0);
  EXPECT_FALSE(Touches(BoxAround(INT32_MAX - 3, 0, 0, 0, 2, 2), far));
  EXPECT_EQ(BoxAround(INT32_MAX, 0, 1, 0, 0, 0).x1, INT32_MIN);
}

}  // namespace
}  // namespace korvalo
