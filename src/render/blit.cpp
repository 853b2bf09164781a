// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "render/blit.h"

#include <algorithm>
#include <cstring>

namespace korvalo {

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
