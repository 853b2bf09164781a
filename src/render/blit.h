// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>

namespace korvalo {

// Straight pixel copies from the composed window to the screen's image: setting up a painter for
// each of a tick's dozen small areas cost more than copying them.

// Whether the pixels of a 32-bit opaque image can be copied into an image of this format as they
// are: an opaque pixel is written alike in all three.
bool TakesOpaquePixelsAsTheyAre(QImage::Format format);

// Copies into `target` of `to` what `from` shows there when it is enlarged by `block` (every pixel
// a block x block square) and placed with its top-left corner at `origin` of `to`; clipped to both
// images. `to` must TakesOpaquePixelsAsTheyAre. At block 1 a straight copy of rows.
void CopyEnlarged(const QImage& from, int block, QPoint origin, QImage& to, const QRect& target);

}  // namespace korvalo
