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

std::vector<QImage> FramesOf(const Art& art, ImageList list) {
  std::vector<QImage> frames;
  for (int frame = 0; frame < Art::FrameCount(list); ++frame)
    frames.push_back(ToQImage(art.Frame(list, frame)));
  return frames;
}

}  // namespace

SpriteSheets::SpriteSheets() : SpriteSheets(Art()) {}

SpriteSheets::SpriteSheets(const Art& art)
    : figures_(FramesOf(art, ImageList::Figures)),
      crocodile_(FramesOf(art, ImageList::Crocodile)),
      snake_(FramesOf(art, ImageList::Snake)),
      extraLife_(ToQImage(art.PictureOf(Picture::ExtraLife))),
      teleporter_(ToQImage(art.PictureOf(Picture::Teleporter))) {}

int SpriteSheets::FrameCount(ImageList list) {
  return Art::FrameCount(list);
}

const QImage& SpriteSheets::Frame(ImageList list, int frame) const {
  const std::vector<QImage>* frames = &figures_;
  if (list == ImageList::Crocodile) frames = &crocodile_;
  if (list == ImageList::Snake) frames = &snake_;
  if (frame < 0 || static_cast<std::size_t>(frame) >= frames->size()) return none_;
  return (*frames)[static_cast<std::size_t>(frame)];
}

const QImage& SpriteSheets::PictureOf(Picture picture) const {
  return picture == Picture::ExtraLife ? extraLife_ : teleporter_;
}

}  // namespace korvalo
