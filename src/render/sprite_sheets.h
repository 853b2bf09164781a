// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <array>
#include <vector>

#include "platform/canvas.h"
#include "platform/controls.h"

namespace korvalo {

// The pixel art of the game: the frames of the three image lists (their transparent pixels are
// the mask) and the pictures of the image controls.
class SpriteSheets {
 public:
  SpriteSheets();

  // Null image for a frame the list does not have.
  const QImage& Frame(ImageList list, int frame) const;
  const QImage& PictureOf(Picture picture) const;

  static int FrameCount(ImageList list);

 private:
  std::vector<QImage> figures_;
  std::vector<QImage> crocodile_;
  std::vector<QImage> snake_;
  QImage extraLife_;
  QImage teleporter_;
  QImage none_;
};

}  // namespace korvalo
