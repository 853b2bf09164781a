// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>

#include "core/fakes.h"
#include "render/surface.h"
#include "render/window_composer.h"

namespace korvalo::testing {

// The main window painted onto a real surface, on a virtual clock and a scripted host.
struct PaintedWindow : HeadlessGame<ScriptedHost, Surface> {
  PaintedWindow() {
    canvas.Attach(form);
    form.FormCreate();
    canvas.RefreshWindow();
  }
  QImage Screen() const { return ComposeWindowImage(form, canvas); }

  Surface& surface = canvas;
};

}  // namespace korvalo::testing
