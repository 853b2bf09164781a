// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QRect>

#include "paint/pixel_canvas.h"
#include "paint/pixels.h"
#include "platform/rect.h"

namespace korvalo {

// The game's plain pictures seen by Qt without a copy: their pixels are 0xFFRRGGBB, as a 32-bit
// opaque QImage keeps them. The picture must outlive the image and keep its size meanwhile.
QImage ImageOver(PixelImage& picture);
QImage ImageOver(const PixelImage& picture);

// The main window as the player sees it, composed by the canvas into an image of its own.
QImage ComposedWindow(const PixelCanvas& canvas);

// A rectangle of the game as a Qt rectangle, clipped to what an int-based QRect can hold.
QRect ToQRect(const Rect& r);
QRect ToQRect(const Area& a);

}  // namespace korvalo
