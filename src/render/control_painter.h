// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPainter>

#include "paint/controls_in_area.h"
#include "platform/controls.h"
#include "render/sprite_sheets.h"

namespace korvalo {

class TLED;

// Paints one control by its stored look at its place on the window. The painter's clip decides
// how much of it shows.
void PaintControl(QPainter& p, const TControl& control, const SpriteSheets& sprites);

void PaintShape(QPainter& p, const TShape& shape, const QRect& at);
void PaintLabel(QPainter& p, const TLabel& label, const QRect& at);
void PaintImage(QPainter& p, const TImage& image, const QRect& at, const SpriteSheets& sprites);
void PaintLed(QPainter& p, const TLED& led, const QRect& at);
void PaintPanel(QPainter& p, const TPanel& panel, const QRect& at);
void PaintProgressBar(QPainter& p, const TProgressBar& bar, const QRect& at);

// Paints a plain rectangle (paint/controls_in_area.h) straight into a 32-bit opaque image, clipped
// to `clip`; the same pixels as PaintShape.
void FillPlainRectangle(QImage& image, const TShape& shape, const QRect& clip);

}  // namespace korvalo
