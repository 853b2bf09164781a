// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "render/blit.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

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

bool TakesOpaquePixelsAsTheyAre(QImage::Format format) {
  return format == QImage::Format_RGB32 || format == QImage::Format_ARGB32 ||
         format == QImage::Format_ARGB32_Premultiplied;
}

void CopyEnlarged(const QImage& from, int block, QPoint origin, QImage& to, const QRect& target) {
  const QRect enlarged(origin, from.size() * block);
  const QRect inside = target & enlarged & to.rect();
  if (inside.isEmpty() || block < 1) return;
  uchar* const toBits = to.bits();  // one detach check for the whole area
  const qsizetype toStride = to.bytesPerLine();
  const int left = inside.left() - origin.x();  // in enlarged pixels, from the picture's corner
  const int width = inside.width();
  const std::size_t rowBytes = static_cast<std::size_t>(width) * sizeof(QRgb);
  for (int y = inside.top(); y <= inside.bottom(); ++y) {
    const int fromRow = (y - origin.y()) / block;
    auto* dst = reinterpret_cast<QRgb*>(toBits + y * toStride) + inside.left();
    const auto* src = reinterpret_cast<const QRgb*>(from.constScanLine(fromRow));
    if (block == 1) {
      std::memcpy(dst, src + left, rowBytes);
    } else if (y > inside.top() && (y - 1 - origin.y()) / block == fromRow) {
      std::memcpy(dst, toBits + (y - 1) * toStride + inside.left() * sizeof(QRgb), rowBytes);
    } else {
      // The part of the first block that lies in the target, whole blocks, then the rest.
      int pixel = left / block;
      int x = 0;
      for (const int end = std::min(width, (pixel + 1) * block - left); x < end; ++x)
        dst[x] = src[pixel];
      for (++pixel; x + block <= width; x += block, ++pixel) {
        const QRgb colour = src[pixel];
        for (int k = 0; k < block; ++k) dst[x + k] = colour;
      }
      for (; x < width; ++x) dst[x] = src[pixel];
    }
  }
}

}  // namespace korvalo
