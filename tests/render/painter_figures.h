// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPainter>
#include <algorithm>

#include "platform/controls.h"
#include "render/qt_pixels.h"

namespace korvalo::testing {

// A shape as Qt's painter draws its figure: the outline lies inside the edge, as wide as the pen,
// and the brush fills what is left; a circle is the largest one that fits, centred. What the
// game's own figures (paint/figures.h) are held to.
inline void PaintShapeWithQt(QPainter& p, const TShape& shape) {
  const QRect at = ToQRect(shape.ClientBounds());
  const auto fill = [&p](ShapeFigure figure, const QRectF& r, int roundness, TColor color) {
    if (r.width() <= 0 || r.height() <= 0) return;
    const QColor c(RedOf(color), GreenOf(color), BlueOf(color));
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    switch (figure) {
      case ShapeFigure::Rectangle:
        p.fillRect(r, c);
        break;
      case ShapeFigure::Ellipse:
      case ShapeFigure::Circle:
        p.drawEllipse(r);
        break;
      case ShapeFigure::RoundRect:
        p.drawRoundedRect(r, roundness / 2.0, roundness / 2.0);
        break;
    }
  };
  QRectF box(at);
  if (shape.Shape() == ShapeFigure::Circle) {
    const int side = std::min(at.width(), at.height());
    box = QRectF(at.left() + (at.width() - side) / 2, at.top() + (at.height() - side) / 2, side,
                 side);
  }
  const int roundness = static_cast<int>(std::min(box.width(), box.height())) / 4;
  if (shape.PenClear()) {
    fill(shape.Shape(), box, roundness, shape.BrushColor());
    return;
  }
  const int pen = std::max(shape.PenWidth(), 1);
  fill(shape.Shape(), box, roundness, shape.PenColor());
  fill(shape.Shape(), box.adjusted(pen, pen, -pen, -pen), std::max(roundness - 2 * pen, 0),
       shape.BrushColor());
}

}  // namespace korvalo::testing
