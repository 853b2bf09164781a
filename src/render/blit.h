// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>

namespace korvalo {

// Straight pixel copies for the surface's hot paths: a sprite moves every tick, and setting up a
// QPainter for fifteen by fifteen pixels cost more than drawing them. Both give exactly the
// pixels QPainter would.

// Fills the part of `area` inside a 32-bit opaque image with one colour.
void FillOpaque(QImage& image, const QRect& area, QRgb color);

// Whether every pixel of the sprite is either opaque or fully transparent, in the premultiplied
// format that DrawHardEdged copies from.
bool HasHardEdges(const QImage& sprite);

// Draws a sprite that HasHardEdges with its top-left corner at `at` into a 32-bit opaque image,
// clipped to the image: its opaque pixels replace what was there, the others leave it.
void DrawHardEdged(QImage& image, QPoint at, const QImage& sprite);

// Whether the pixels of a 32-bit opaque image can be copied into an image of this format as they
// are: an opaque pixel is written alike in all three.
bool TakesOpaquePixelsAsTheyAre(QImage::Format format);

// Copies into `target` of `to` what `from` shows there when it is enlarged by `block` (every pixel
// a block x block square) and placed with its top-left corner at `origin` of `to`; clipped to both
// images. `to` must TakesOpaquePixelsAsTheyAre. At block 1 a straight copy of rows.
void CopyEnlarged(const QImage& from, int block, QPoint origin, QImage& to, const QRect& target);

}  // namespace korvalo
