// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>

#include "core/fakes.h"
#include "paint/pixel_canvas.h"
#include "render/qt_pixels.h"
#include "render/qt_text_painter.h"

namespace korvalo::testing {

struct QtText {
  QtTextPainter text;
};

// The main window painted onto the game's canvas with the desktop's letters, on a virtual clock
// and a scripted host.
struct PaintedWindow : private QtText, HeadlessGame<ScriptedHost, PixelCanvas> {
  PaintedWindow() : HeadlessGame({}, {}, &text) {
    canvas.Attach(form);
    form.FormCreate();
    canvas.RefreshWindow();
  }
  // The surface's own pixels, under the windowed controls.
  QImage Surface() const { return ImageOver(canvas.Image()).copy(); }
  // The window as the player sees it.
  QImage Screen() const { return ComposedWindow(canvas); }

  PixelCanvas& surface = canvas;
};

}  // namespace korvalo::testing
