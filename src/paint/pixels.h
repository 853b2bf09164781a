// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/color.h"
#include "platform/rect.h"

namespace korvalo {

// One pixel as 0xAARRGGBB, alpha either 0 (see-through) or 255: the layout of a 32-bit image on
// both hosts, so the desktop's images and the browser's canvas take these pixels as they are.
using Argb = std::uint32_t;

constexpr Argb kOpaque = 0xFF000000u;

constexpr Argb ToArgb(TColor color) {
  return kOpaque | (static_cast<Argb>(RedOf(color)) << 16) |
         (static_cast<Argb>(GreenOf(color)) << 8) | static_cast<Argb>(BlueOf(color));
}

// A rectangle of pixels, right and bottom exclusive; empty when right <= left or bottom <= top.
struct Area {
  int left = 0, top = 0, right = 0, bottom = 0;

  bool Empty() const { return right <= left || bottom <= top; }
  int Width() const { return right - left; }
  int Height() const { return bottom - top; }
  Area operator&(const Area& o) const {
    return {std::max(left, o.left), std::max(top, o.top), std::min(right, o.right),
            std::min(bottom, o.bottom)};
  }
  bool operator==(const Area&) const = default;
};

// A rectangle of the game as pixels, far-away values kept far away without overflowing int.
Area AreaOf(const Rect& r);

// A 32-bit picture, row by row. Its first pixel lies at (left, top) of the coordinates it is
// painted in: a part of a window is painted with the window's own coordinates.
struct PixelImage {
  int width = 0;
  int height = 0;
  int left = 0;
  int top = 0;
  std::vector<Argb> pixels;

  PixelImage() = default;
  PixelImage(int w, int h, Argb fill = 0)
      : width(w),
        height(h),
        pixels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), fill) {}

  bool Empty() const { return pixels.empty(); }
  Area Bounds() const { return {left, top, left + width, top + height}; }
  Argb& At(int x, int y) { return pixels[Index(x, y)]; }
  const Argb& At(int x, int y) const { return pixels[Index(x, y)]; }

 private:
  std::size_t Index(int x, int y) const {
    return static_cast<std::size_t>(y - top) * static_cast<std::size_t>(width) +
           static_cast<std::size_t>(x - left);
  }
};

// Fills the part of `area` inside the image with one colour.
void Fill(PixelImage& image, const Area& area, Argb color);

// Draws a picture with its top-left corner at (x, y), clipped to `clip` and the image: its opaque
// pixels replace what was there, the see-through ones leave it.
void DrawMasked(PixelImage& image, int x, int y, const PixelImage& picture, const Area& clip);

}  // namespace korvalo
