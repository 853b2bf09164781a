// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/color.h"
#include "platform/controls.h"

namespace korvalo {

// One decimal digit as a seven-segment figure, centred in the control. Every change of a
// property redraws the whole control at once into its own pixels, even when the value stays
// (the pixels are then worked out again only if colours, digit or size differ).
class TLED : public TControl {
 public:
  static constexpr int kDefaultWidth = 40;
  static constexpr int kDefaultHeight = 50;

  TLED(std::string name, Rect bounds);
  // A new control: 40 x 50, green on black, showing 0. Nothing is drawn yet.
  explicit TLED(std::string name);

  TColor BackColor() const { return backColor_; }
  TColor ForeColor() const { return foreColor_; }
  std::uint8_t Number() const { return number_; }
  std::uint16_t OriginX() const { return originX_; }
  std::uint16_t OriginY() const { return originY_; }

  void SetBackColor(TColor color);
  void SetForeColor(TColor color);
  // Values above 9 show 0.
  void SetNumber(std::uint8_t digit);

  // The platform's request to paint the control.
  void Paint() { Redraw(); }
  void Redraw();

  // The control's own surface, row by row, Width x Height colours; empty before the first redraw.
  const std::vector<TColor>& Pixels() const { return pixels_; }
  // Goes up whenever a redraw gives other pixels than the last one, so a screen can leave
  // unchanged digits where they are.
  std::uint64_t PixelsRevision() const { return revision_; }
  TColor PixelAt(int x, int y) const;

 private:
  void ComputeOrigin();

  // What the pixels were last drawn from: a redraw from the same inputs gives the same pixels,
  // and the score row redraws five unchanged digits ten times a second.
  struct DrawnFrom {
    TColor back, fore;
    std::uint8_t number;
    int width, height;
    bool operator==(const DrawnFrom&) const = default;
  };
  DrawnFrom Inputs() const { return {backColor_, foreColor_, number_, Width(), Height()}; }

  TColor backColor_ = clBlack;
  TColor foreColor_ = clGreen;
  std::uint8_t number_ = 0;
  std::uint16_t originX_ = 0;
  std::uint16_t originY_ = 0;
  std::vector<TColor> pixels_;
  DrawnFrom drawnFrom_{};
  std::uint64_t revision_ = 0;
};

// Half-to-even rounding of v / 2, as the digit's centring needs it.
constexpr std::int64_t HalfToEven(std::int64_t v) {
  const std::int64_t q = v >= 0 ? v / 2 : -((-v + 1) / 2);  // floor(v / 2)
  if (v % 2 == 0) return q;
  return q % 2 == 0 ? q : q + 1;
}

}  // namespace korvalo
