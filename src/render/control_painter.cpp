// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "render/control_painter.h"

#include <QImage>
#include <algorithm>

#include "led/led.h"
#include "paint/figures.h"
#include "render/blit.h"
#include "render/fonts.h"
#include "render/surface.h"

namespace korvalo {

namespace {

// Fills one figure in a single colour with no outline. An empty or negative size draws nothing,
// and PaintShape relies on that when the pen uses up the whole box. The painter keeps the pen and
// brush set here.
void FillFigure(QPainter& p, ShapeFigure figure, const QRectF& r, int roundness, const QColor& c) {
  if (r.width() <= 0 || r.height() <= 0) return;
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
      // Roundness is the diameter of the corner arc, while Qt takes radii: a roundness of 6 gives
      // a radius of 3.
      p.drawRoundedRect(r, roundness / 2.0, roundness / 2.0);
      break;
  }
}

// LeftJustify and values outside the enumeration both fall through to the left-aligned return.
Qt::Alignment HorizontalAlignment(TAlignment alignment) {
  switch (alignment) {
    case TAlignment::LeftJustify:
      break;
    case TAlignment::Center:
      return Qt::AlignHCenter;
    case TAlignment::RightJustify:
      return Qt::AlignRight;
  }
  return Qt::AlignLeft;
}

}  // namespace

void PaintShape(QPainter& p, const TShape& shape, const QRect& at) {
  QRectF box(at);
  // A circle is the largest one that fits, centred in the bounds.
  if (shape.Shape() == ShapeFigure::Circle) {
    // For bounds of 30 x 21 at (10, 5) the side is 21 and the box starts at (14, 5). The integer
    // halving leaves an odd spare pixel on the right or at the bottom.
    const int side = std::min(at.width(), at.height());
    box = QRectF(at.left() + (at.width() - side) / 2, at.top() + (at.height() - side) / 2, side,
                 side);
  }
  // A quarter of the shorter side, rounded down: a 40 x 24 box gives 6. For a circle the box has
  // already been reduced to the square.
  const int roundness = static_cast<int>(std::min(box.width(), box.height())) / 4;
  // Without an outline the brush covers the full box, so the pen width plays no part.
  if (shape.PenClear()) {
    FillFigure(p, shape.Shape(), box, roundness, ToQColor(shape.BrushColor()));
    return;
  }
  // The outline lies inside the edge, as wide as the pen; the brush fills what is left.
  const int pen = std::max(shape.PenWidth(), 1);
  FillFigure(p, shape.Shape(), box, roundness, ToQColor(shape.PenColor()));
  // The brush goes over the pen's figure, so the order of the two fills matters. Taking two pen
  // widths off the diameter keeps the corners concentric: roundness 6 with a pen of 2 leaves 2, a
  // radius of 3 outside and 1 inside. A thicker pen stops at 0, which means square corners.
  FillFigure(p, shape.Shape(), box.adjusted(pen, pen, -pen, -pen), std::max(roundness - 2 * pen, 0),
             ToQColor(shape.BrushColor()));
}

// Piece colours are ready pixel values and go in without ToQColor. Pieces are in window
// coordinates, so the image must share the window's origin.
void FillPlainRectangle(QImage& image, const TShape& shape, const QRect& clip) {
  const RectanglePieces r = PiecesOfRectangle(shape);
  for (int i = 0; i < r.count; ++i) {
    const Area& a = r.pieces[i].area;
    if (a.Empty()) continue;
    FillOpaque(image, QRect(a.left, a.top, a.Width(), a.Height()) & clip, r.pieces[i].color);
  }
}

// Saving and restoring keeps the label's clip, font and pen from reaching the next control. The
// clip is intersected, not replaced, so that a caption stays inside both its own bounds and the
// area being repainted.
void PaintLabel(QPainter& p, const TLabel& label, const QRect& at) {
  p.save();
  p.setClipRect(at, Qt::IntersectClip);
  if (!label.Transparent()) p.fillRect(at, ToQColor(label.Ground()));
  p.setFont(FontFor(label.Font()));
  p.setPen(ToQColor(label.Font().color));
  p.drawText(at, HorizontalAlignment(label.Alignment()) | Qt::AlignTop | Qt::TextSingleLine,
             QString::fromStdString(label.Caption()));
  p.restore();
}

// The picture is drawn at its own size from the top-left corner; the size of the bounds neither
// scales nor clips it.
void PaintImage(QPainter& p, const TImage& image, const QRect& at, const SpriteSheets& sprites) {
  p.drawImage(at.topLeft(), sprites.PictureOf(image.GetPicture()));
}

// Copies the display's stored pixels into a temporary image and draws that. Nothing is drawn
// unless the buffer holds exactly width times height pixels, since the loop below reads that many
// without further checks. The factors are widened before multiplying so the product is not
// computed in int.
void PaintLed(QPainter& p, const TLED& led, const QRect& at) {
  const int w = led.Width();
  const int h = led.Height();
  if (w <= 0 || h <= 0 ||
      led.Pixels().size() != static_cast<std::size_t>(w) * static_cast<std::size_t>(h)) {
    return;
  }
  QImage digit(w, h, QImage::Format_RGB32);
  const TColor* src = led.Pixels().data();
  // The source pointer runs on from row to row without a gap, while each destination row is looked
  // up by its scan line.
  for (int y = 0; y < h; ++y) {
    auto* row = reinterpret_cast<QRgb*>(digit.scanLine(y));
    // Straight to the pixel value: a QColor per pixel was the top cost of a running level's paint.
    for (int x = 0; x < w; ++x, ++src) row[x] = qRgb(RedOf(*src), GreenOf(*src), BlueOf(*src));
  }
  p.drawImage(at.topLeft(), digit);
}

// Without a caption only the ground is painted, and the painter's state need not be saved because
// fillRect with a colour leaves it alone.
void PaintPanel(QPainter& p, const TPanel& panel, const QRect& at) {
  p.fillRect(at, ToQColor(panel.Color()));
  if (panel.Caption().empty()) return;
  p.save();
  p.setClipRect(at, Qt::IntersectClip);
  p.setFont(FontFor(panel.Font()));
  p.setPen(ToQColor(panel.Font().color));
  p.drawText(at, Qt::AlignCenter | Qt::TextSingleLine, QString::fromStdString(panel.Caption()));
  p.restore();
}

// The bounds go unused because the pieces already carry window coordinates.
void PaintProgressBar(QPainter& p, const TProgressBar& bar, const QRect&) {
  for (const ShapePiece& piece : PiecesOfProgressBar(bar)) {
    const Area& a = piece.area;
    if (!a.Empty())
      p.fillRect(QRect(a.left, a.top, a.Width(), a.Height()), QColor::fromRgb(piece.color));
  }
}

// The casts rely on Kind() naming the control's real class. Visibility is not tested here, so
// callers must leave out hidden controls. A memo paints nothing.
void PaintControl(QPainter& p, const TControl& control, const SpriteSheets& sprites) {
  const QRect at = ToQRect(control.ClientBounds());
  switch (control.Kind()) {
    case ControlKind::Shape:
      PaintShape(p, static_cast<const TShape&>(control), at);
      break;
    case ControlKind::Label:
      PaintLabel(p, static_cast<const TLabel&>(control), at);
      break;
    case ControlKind::Image:
      PaintImage(p, static_cast<const TImage&>(control), at, sprites);
      break;
    case ControlKind::Led:
      PaintLed(p, static_cast<const TLED&>(control), at);
      break;
    case ControlKind::Panel:
      PaintPanel(p, static_cast<const TPanel&>(control), at);
      break;
    case ControlKind::ProgressBar:
      PaintProgressBar(p, static_cast<const TProgressBar&>(control), at);
      break;
    case ControlKind::Memo:
      break;
  }
}

}  // namespace korvalo
