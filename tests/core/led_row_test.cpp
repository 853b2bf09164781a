// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "led/led_row.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace korvalo {
namespace {

// Checks how ShowDigits spreads a number over a row of LED controls, one decimal digit on each.
// Row builds the controls, ShowDigits writes to them through the row, and Digits reads them back
// from left to right as text. The unique pointers in leds own the controls and row only borrows
// them, so both have to live equally long.
struct Row {
  explicit Row(int width) {
    for (int i = 0; i < width; ++i) {
      leds.push_back(std::make_unique<TLED>("led" + std::to_string(i)));
      row.push_back(leds.back().get());
    }
  }
  std::string Digits() const {
    std::string s;
    for (const TLED* led : row) s += static_cast<char>('0' + led->Number());
    return s;
  }
  std::vector<std::unique_ptr<TLED>> leds;
  LedRow row;
};

struct Case {
  int width;
  std::int32_t n;
  const char* shows;
};

TEST(ShowDigits, UnitsOnTheRightZerosOnTheLeftOverflowDropped) {
  // Only the lowest digits that fit remain: 1000 on three controls leaves 000, and 2147483647 on
  // five leaves 83647.
  for (const Case& c : {Case{5, 0, "00000"}, Case{3, 4, "004"}, Case{3, 123, "123"},
                        Case{3, 9, "009"}, Case{3, 1000, "000"}, Case{5, 123456, "23456"},
                        Case{2, 11, "11"}, Case{5, 3300, "03300"}, Case{5, INT32_MAX, "83647"}}) {
    Row r(c.width);
    ShowDigits(r.row, c.n);
    EXPECT_EQ(r.Digits(), c.shows) << c.n << " on " << c.width;
  }
}

TEST(ShowDigits, WritesAndRedrawsEveryControlEachTime) {
  struct Counter : ControlObserver {
    int changes = 0;
    void ControlChanged(const TControl&, const Rect&) override { ++changes; }
  } counter;
  Row r(5);
  for (TLED* led : r.row) led->SetObserver(&counter);
  ShowDigits(r.row, 7);
  ShowDigits(r.row, 7);
  // Five controls times two calls, the second with unchanged digits.
  EXPECT_EQ(counter.changes, 10);
}

}  // namespace
}  // namespace korvalo
