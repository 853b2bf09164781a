// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "paint/pixels.h"

namespace korvalo {

namespace {

// Turns game rectangles into pixel areas and paints within them, each loop running only over what
// clipping to the image leaves. Coordinates are held within 2^24 either way, so an area's width
// still fits an int.
int Clamped(std::int64_t v) {
  return static_cast<int>(std::clamp<std::int64_t>(v, -(1 << 24), 1 << 24));
}

}  // namespace

Area AreaOf(const Rect& r) {
  // Widened before the sizes are added: Left 2147483647 with Width 10 sums past int, then clamps
  // to 16777216.
  const std::int64_t left = r.Left, top = r.Top;
  return {Clamped(left), Clamped(top), Clamped(left + std::max(r.Width, 0)),
          Clamped(top + std::max(r.Height, 0))};
}

void Fill(PixelImage& image, const Area& area, Argb color) {
  const Area inside = area & image.Bounds();
  if (inside.Empty()) return;
  for (int y = inside.top; y < inside.bottom; ++y) {
    Argb* row = &image.At(inside.left, y);
    std::fill(row, row + inside.Width(), color);
  }
}

void DrawMasked(PixelImage& image, int x, int y, const PixelImage& picture, const Area& clip) {
  const Area on = Area{x, y, x + picture.width, y + picture.height} & clip & image.Bounds();
  if (on.Empty()) return;
  for (int row = on.top; row < on.bottom; ++row) {
    const Argb* src = &picture.At(on.left - x, row - y);
    Argb* dst = &image.At(on.left, row);
    for (int i = 0, n = on.Width(); i < n; ++i) {
      // Alpha is 0 or 255, so its top bit says which pixel stays: no branch, and it vectorizes.
      const Argb keepSource = static_cast<Argb>(static_cast<std::int32_t>(src[i]) >> 31);
      // Source 0xFF0000FF gives a mask of all ones and replaces the target; 0x00000000 gives zero
      // and keeps it.
      dst[i] = (src[i] & keepSource) | (dst[i] & ~keepSource);
    }
  }
}

}  // namespace korvalo
