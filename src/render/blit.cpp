// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "render/blit.h"

#include <algorithm>
#include <cstdint>

namespace korvalo {

bool HasHardEdges(const QImage& sprite) {
  if (sprite.format() != QImage::Format_ARGB32_Premultiplied) return false;
  for (int y = 0; y < sprite.height(); ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(sprite.constScanLine(y));
    for (int x = 0; x < sprite.width(); ++x) {
      const int alpha = qAlpha(row[x]);
      if (alpha != 0 && alpha != 255) return false;
    }
  }
  return true;
}

void FillOpaque(QImage& image, const QRect& area, QRgb color) {
  const QRect inside = area & image.rect();
  if (inside.isEmpty()) return;
  const QRgb pixel = 0xFF000000u | color;
  uchar* const bits = image.bits();  // one detach check for the whole area, not one per row
  const qsizetype stride = image.bytesPerLine();
  for (int y = inside.top(); y <= inside.bottom(); ++y) {
    auto* row = reinterpret_cast<QRgb*>(bits + y * stride);
    std::fill(row + inside.left(), row + inside.right() + 1, pixel);
  }
}

void DrawHardEdged(QImage& image, QPoint at, const QImage& sprite) {
  const QRect onImage = QRect(at, sprite.size()) & image.rect();
  if (onImage.isEmpty()) return;
  uchar* const to = image.bits();
  const qsizetype toStride = image.bytesPerLine();
  const uchar* const from = sprite.constBits();
  const qsizetype fromStride = sprite.bytesPerLine();
  for (int y = onImage.top(); y <= onImage.bottom(); ++y) {
    const auto* src =
        reinterpret_cast<const QRgb*>(from + (y - at.y()) * fromStride) + (onImage.left() - at.x());
    auto* dst = reinterpret_cast<QRgb*>(to + y * toStride) + onImage.left();
    for (int i = 0, n = onImage.width(); i < n; ++i) {
      // Alpha is 0 or 255, so its top bit says which pixel stays: no branch, and it vectorizes.
      const QRgb keepSource = static_cast<QRgb>(static_cast<std::int32_t>(src[i]) >> 31);
      dst[i] = (src[i] & keepSource) | (dst[i] & ~keepSource);
    }
  }
}

}  // namespace korvalo
