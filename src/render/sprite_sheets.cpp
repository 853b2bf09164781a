// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "render/sprite_sheets.h"

namespace korvalo {

namespace {

QImage ToQImage(const PixelImage& picture) {
  if (picture.Empty()) return QImage();
  // The art's pixels are already 0xAARRGGBB with alpha 0 or 255, which premultiplied is the same.
  return QImage(reinterpret_cast<const uchar*>(picture.pixels.data()), picture.width,
                picture.height, picture.width * 4, QImage::Format_ARGB32_Premultiplied)
      .copy();
}

}  // namespace

SpriteSheets::SpriteSheets() : SpriteSheets(Art()) {}

SpriteSheets::SpriteSheets(const Art& art) : set_(art.Set().Converted(ToQImage)) {}

int SpriteSheets::FrameCount(ImageList list) {
  return Art::FrameCount(list);
}

}  // namespace korvalo
