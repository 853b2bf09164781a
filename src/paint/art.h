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

// The pixel art of the game, read from data/art: the frames of the three image lists (their
// see-through pixels are the mask) and the pictures of the image controls.
class Art {
 public:
  Art();

  // Empty for a frame the list does not have.
  const PixelImage& Frame(ImageList list, int frame) const;
  const PixelImage& PictureOf(Picture picture) const;

  static int FrameCount(ImageList list);

 private:
  std::vector<PixelImage> figures_;
  std::vector<PixelImage> crocodile_;
  std::vector<PixelImage> snake_;
  PixelImage extraLife_;
  PixelImage teleporter_;
  PixelImage none_;
};

}  // namespace korvalo
