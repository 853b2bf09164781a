// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <vector>

#include "paint/pixels.h"
#include "platform/canvas.h"
#include "platform/controls.h"

namespace korvalo {

// Reads a picture in the XPM form (a C array of strings: size, colours, rows). A colour "None" is
// see-through; every other one is opaque. An array it cannot read gives an empty picture.
PixelImage DecodeXpm(const char* const xpm[]);

// The frames of the three image lists and the pictures of the image controls, in one image type:
// the art's own pixels, or the desktop's Qt images made from them.
template <class Image>
struct SpriteSet {
  std::vector<Image> figures;
  std::vector<Image> crocodile;
  std::vector<Image> snake;
  Image extraLife;
  Image teleporter;
  Image none;  // what a frame the list does not have gives

  const Image& Frame(ImageList list, int frame) const {
    const std::vector<Image>& frames = list == ImageList::Crocodile ? crocodile
                                       : list == ImageList::Snake   ? snake
                                                                    : figures;
    if (frame < 0 || static_cast<std::size_t>(frame) >= frames.size()) return none;
    return frames[static_cast<std::size_t>(frame)];
  }
  const Image& PictureOf(Picture picture) const {
    return picture == Picture::ExtraLife ? extraLife : teleporter;
  }

  // The same set, every image converted.
  template <class Convert>
  auto Converted(Convert convert) const {
    using Other = decltype(convert(none));
    const auto each = [&](const std::vector<Image>& images) {
      std::vector<Other> out;
      for (const Image& image : images) out.push_back(convert(image));
      return out;
    };
    return SpriteSet<Other>{each(figures),      each(crocodile),     each(snake),
                            convert(extraLife), convert(teleporter), convert(none)};
  }
};

// The pixel art of the game, read from data/art: the frames of the three image lists (their
// see-through pixels are the mask) and the pictures of the image controls.
class Art {
 public:
  Art();

  // Empty for a frame the list does not have.
  const PixelImage& Frame(ImageList list, int frame) const { return set_.Frame(list, frame); }
  const PixelImage& PictureOf(Picture picture) const { return set_.PictureOf(picture); }
  const SpriteSet<PixelImage>& Set() const { return set_; }

  static int FrameCount(ImageList list);

 private:
  SpriteSet<PixelImage> set_;
};

}  // namespace korvalo
