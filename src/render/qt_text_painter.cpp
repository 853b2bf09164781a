// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "render/qt_text_painter.h"

#include <QPainter>

#include "render/fonts.h"
#include "render/qt_pixels.h"

namespace korvalo {

namespace {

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

void QtTextPainter::PaintText(PixelImage& image, const Area& at, const Area& clip,
                              const TFont& font, TAlignment alignment, bool centredVertically,
                              const std::string& text) {
  // The strip's labels meet every change composed near them; most lie outside it.
  if ((clip & at & image.Bounds()).Empty()) return;
  // This image shares the picture's pixels, so the painter writes straight into them. It is
  // declared before the painter so that the painter is destroyed first.
  QImage over = ImageOver(image);
  QPainter p(&over);
  // Areas are in window coordinates: with image.left at 100, text at x = 120 lands in column 20.
  p.translate(-image.left, -image.top);
  // Set after the translation, so the clip is in window coordinates too. Including the text's own
  // area cuts off a caption that is too long.
  p.setClipRect(ToQRect(clip & at));
  p.setFont(FontFor(font));
  p.setPen(QColor(RedOf(font.color), GreenOf(font.color), BlueOf(font.color)));
  const Qt::Alignment vertical = centredVertically ? Qt::AlignVCenter : Qt::AlignTop;
  p.drawText(ToQRect(at), HorizontalAlignment(alignment) | vertical | Qt::TextSingleLine,
             QString::fromStdString(text));
}

}  // namespace korvalo
