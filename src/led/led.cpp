// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "led/led.h"

#include <algorithm>
#include <array>

namespace korvalo {

namespace {

// One pixel line of a segment, from (x0, y0) towards (x1, y1), the end point left unlit.
struct SegmentLine {
  int x0, y0, x1, y1;
};

enum Segment { kA, kB, kC, kD, kE, kF, kG, kSegments };

// Each segment is three lines that shorten towards the inside of the figure, which bevels its
// ends. Coordinates are relative to the origin; the figure spans columns -1..19, rows 0..38.
constexpr std::array<std::array<SegmentLine, 3>, kSegments> kSegmentLines{{
    {{{0, 0, 19, 0}, {1, 1, 18, 1}, {2, 2, 17, 2}}},           // a, top
    {{{19, 2, 19, 18}, {18, 3, 18, 17}, {17, 4, 17, 16}}},     // b, upper right
    {{{19, 21, 19, 37}, {18, 22, 18, 36}, {17, 23, 17, 35}}},  // c, lower right
    {{{2, 36, 17, 36}, {1, 37, 18, 37}, {0, 38, 19, 38}}},     // d, bottom
    {{{-1, 21, -1, 37}, {0, 22, 0, 36}, {1, 23, 1, 35}}},      // e, lower left
    {{{-1, 2, -1, 18}, {0, 3, 0, 17}, {1, 4, 1, 16}}},         // f, upper left
    {{{2, 18, 17, 18}, {0, 19, 19, 19}, {2, 20, 17, 20}}},     // g, middle
}};

constexpr std::uint8_t Bits(std::initializer_list<Segment> segments) {
  std::uint8_t bits = 0;
  for (Segment s : segments) bits = static_cast<std::uint8_t>(bits | (1u << s));
  return bits;
}

constexpr std::array<std::uint8_t, 10> kDigitSegments{
    Bits({kA, kB, kC, kD, kE, kF}),      // 0
    Bits({kB, kC}),                      // 1
    Bits({kA, kB, kD, kE, kG}),          // 2
    Bits({kA, kB, kC, kD, kG}),          // 3
    Bits({kB, kC, kF, kG}),              // 4
    Bits({kA, kC, kD, kF, kG}),          // 5
    Bits({kA, kC, kD, kE, kF, kG}),      // 6
    Bits({kA, kB, kC}),                  // 7
    Bits({kA, kB, kC, kD, kE, kF, kG}),  // 8
    Bits({kA, kB, kC, kD, kF, kG}),      // 9
};

// A small bitmap that clips every pixel to itself.
class Bitmap {
 public:
  Bitmap(int width, int height, TColor ground)
      : width_(std::max(width, 0)),
        height_(std::max(height, 0)),
        pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), ground) {}

  // A horizontal or vertical line from (x0, y0) to (x1, y1), the end point not drawn.
  void Line(std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1, TColor color) {
    const std::int64_t dx = x1 > x0 ? 1 : (x1 < x0 ? -1 : 0);
    const std::int64_t dy = y1 > y0 ? 1 : (y1 < y0 ? -1 : 0);
    for (std::int64_t x = x0, y = y0; x != x1 || y != y1; x += dx, y += dy) Plot(x, y, color);
  }

  std::vector<TColor> Take() { return std::move(pixels_); }

 private:
  void Plot(std::int64_t x, std::int64_t y, TColor color) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    pixels_[static_cast<std::size_t>(y * width_ + x)] = color;
  }

  int width_;
  int height_;
  std::vector<TColor> pixels_;
};

}  // namespace

TLED::TLED(std::string name, Rect bounds)
    : TControl(ControlKind::Led, std::move(name), bounds, true) {
  ComputeOrigin();
}

TLED::TLED(std::string name) : TLED(std::move(name), Rect{0, 0, kDefaultWidth, kDefaultHeight}) {}

void TLED::ComputeOrigin() {
  originY_ = static_cast<std::uint16_t>(HalfToEven(std::int64_t{Height()} - 39));
  originX_ = static_cast<std::uint16_t>(HalfToEven(std::int64_t{Width()} - 19));
}

void TLED::SetBackColor(TColor color) {
  backColor_ = color;
  Redraw();
}

void TLED::SetForeColor(TColor color) {
  foreColor_ = color;
  Redraw();
}

void TLED::SetNumber(std::uint8_t digit) {
  number_ = digit <= 9 ? digit : 0;
  Redraw();
}

void TLED::Redraw() {
  ComputeOrigin();
  if (revision_ == 0 || Inputs() != drawnFrom_) {
    Bitmap bitmap(Width(), Height(), backColor_);
    const std::uint8_t lit = kDigitSegments[number_];
    for (int s = 0; s < kSegments; ++s) {
      if ((lit & (1u << s)) == 0) continue;
      for (const SegmentLine& l : kSegmentLines[static_cast<std::size_t>(s)]) {
        bitmap.Line(originX_ + l.x0, originY_ + l.y0, originX_ + l.x1, originY_ + l.y1, foreColor_);
      }
    }
    pixels_ = bitmap.Take();
    drawnFrom_ = Inputs();
    ++revision_;
  }
  LookChanged();
}

TColor TLED::PixelAt(int x, int y) const {
  if (x < 0 || y < 0 || x >= Width() || y >= Height() || pixels_.empty()) return backColor_;
  return pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(Width()) +
                 static_cast<std::size_t>(x)];
}

}  // namespace korvalo
