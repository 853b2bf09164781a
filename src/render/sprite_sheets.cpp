#include "render/sprite_sheets.h"

#include <QString>

// The art is compiled into the render library; a static library must register it by hand.
static void RegisterArt() { Q_INIT_RESOURCE(art); }

namespace korvalo {

namespace {

QImage Load(const char* name) {
  QImage image(QString(":/art/%1.xpm").arg(name));
  return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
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
    : registered_((RegisterArt(), true)),
      figures_{Load("player"), Load("ufo")},
      crocodile_{Load("croc_0"), Load("croc_1")},
      snake_{Load("snake_0"), Load("snake_1"), Load("snake_2")},
      extraLife_(BlackAsMask(Load("extra_life"))),
      teleporter_(Load("teleporter")) {}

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
