// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <vector>

#include "paint/pixels.h"
#include "platform/controls.h"

namespace korvalo {

// One area of a shape in one colour.
struct ShapePiece {
  Area area;
  Argb color;
};

// A rectangle shape as the areas it is painted with, each pixel once: the outline lies inside the
// edge, as wide as the pen, in four strips around the inside, and the brush fills what is left.
struct RectanglePieces {
  std::array<ShapePiece, 5> pieces;
  int count = 0;
};
RectanglePieces PiecesOfRectangle(const TShape& shape);

// The beam-energy bar as the areas it is painted with, in order: a sunken frame on the button
// face, filled from the left in blocks of the selection colour.
std::vector<ShapePiece> PiecesOfProgressBar(const TProgressBar& bar);

// Paints a shape of any figure into the image, clipped to `clip`. A circle is the largest one
// that fits, centred in the bounds; rounded corners have a quarter of the shorter side as their
// diameter. Ellipses and rectangles come out as the desktop paints them; rounded corners do so
// up to a radius of 2 (the walls of the levels), larger ones may differ in a few pixels.
void PaintShape(PixelImage& image, const TShape& shape, const Area& clip);

}  // namespace korvalo
