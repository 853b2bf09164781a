// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "render/qt_pixels.h"

namespace korvalo {

namespace {

constexpr int kBytesPerPixel = static_cast<int>(sizeof(Argb));

}  // namespace

QImage ImageOver(PixelImage& picture) {
  if (picture.Empty()) return QImage();
  return QImage(reinterpret_cast<uchar*>(picture.pixels.data()), picture.width, picture.height,
                picture.width * kBytesPerPixel, QImage::Format_RGB32);
}

QImage ImageOver(const PixelImage& picture) {
  if (picture.Empty()) return QImage();
  // Read-only: Qt copies the pixels before it would write into them.
  return QImage(reinterpret_cast<const uchar*>(picture.pixels.data()), picture.width,
                picture.height, picture.width * kBytesPerPixel, QImage::Format_RGB32);
}

QImage ComposedWindow(const PixelCanvas& canvas) {
  PixelImage window;
  canvas.Compose(window);
  return ImageOver(window).copy();
}

QRect ToQRect(const Area& a) {
  return QRect(a.left, a.top, a.Width(), a.Height());
}

QRect ToQRect(const Rect& r) {
  // AreaOf keeps far-away values far away without overflowing Qt's int arithmetic.
  return ToQRect(AreaOf(r));
}

}  // namespace korvalo
