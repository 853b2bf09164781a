// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <array>
#include <vector>

#include "paint/art.h"
#include "platform/canvas.h"
#include "platform/controls.h"

namespace korvalo {

// The game's pixel art (paint/art.h) as Qt images, for painting with QPainter.
class SpriteSheets {
 public:
  SpriteSheets();
  explicit SpriteSheets(const Art& art);

  // Null image for a frame the list does not have.
  const QImage& Frame(ImageList list, int frame) const { return set_.Frame(list, frame); }
  const QImage& PictureOf(Picture picture) const { return set_.PictureOf(picture); }

  static int FrameCount(ImageList list);

 private:
  SpriteSet<QImage> set_;
};

}  // namespace korvalo
