// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/dialog_picture.h"

#include <QPainter>
#include <QWidget>

#include "paint/pixel_canvas.h"
#include "render/qt_pixels.h"

namespace korvalo {

// Composes the controls into an off-screen picture as large as the window, then copies it over in
// a single draw; the painter on the window needs a running paint event.
void PaintDialogControls(QWidget& window, const PixelCanvas& canvas,
                         const std::vector<const TControl*>& controls) {
  PixelImage picture(window.width(), window.height(), kOpaque);
  canvas.PaintControls(picture, controls);
  QPainter p(&window);
  p.drawImage(0, 0, ImageOver(picture));
}

}  // namespace korvalo
