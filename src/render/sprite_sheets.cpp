// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "render/sprite_sheets.h"

namespace korvalo {

namespace {

// The pictures are compiled in as the XPM sources themselves (an XPM file is a C array), and
// QImage reads such an array without looking for image format plugins: a start that decodes
// them from files or resources loads every image plugin and its libraries first.
#include "../../data/art/croc_0.xpm"
#include "../../data/art/croc_1.xpm"
#include "../../data/art/extra_life.xpm"
#include "../../data/art/player.xpm"
#include "../../data/art/snake_0.xpm"
#include "../../data/art/snake_1.xpm"
#include "../../data/art/snake_2.xpm"
#include "../../data/art/teleporter.xpm"
#include "../../data/art/ufo.xpm"

QImage Load(const char* const xpm[]) {
  return QImage(xpm).convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// A picture drawn "transparent" leaves its black pixels out: turn them into the mask.
QImage BlackAsMask(QImage image) {
  image = image.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < image.height(); ++y) {
    auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      if ((row[x] & 0x00FFFFFFu) == 0) row[x] = 0;
    }
  }
  return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

}  // namespace

SpriteSheets::SpriteSheets()
    : figures_{Load(player_xpm), Load(ufo_xpm)},
      crocodile_{Load(croc_0_xpm), Load(croc_1_xpm)},
      snake_{Load(snake_0_xpm), Load(snake_1_xpm), Load(snake_2_xpm)},
      extraLife_(BlackAsMask(Load(extra_life_xpm))),
      teleporter_(Load(teleporter_xpm)) {}

int SpriteSheets::FrameCount(ImageList list) {
  switch (list) {
    case ImageList::Figures:
    case ImageList::Crocodile:
      return 2;
    case ImageList::Snake:
      return 3;
  }
  return 0;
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
