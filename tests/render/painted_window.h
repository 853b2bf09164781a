// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>

#include "core/fakes.h"
#include "render/surface.h"
#include "render/window_composer.h"

namespace korvalo::testing {

// The main window painted onto a real surface, on a virtual clock and a scripted host.
struct PaintedWindow {
  PaintedWindow() : form(Form1Services{clock, host, surface, random, store, {}, {}}) {
    surface.Attach(form);
    form.FormCreate();
    surface.RefreshWindow();
  }
  QImage Screen() const { return ComposeWindowImage(form, surface); }

  VirtualClock clock;
  ScriptedHost host;
  Surface surface;
  RandomSource random;
  MemoryHighScoreStore store;
  TForm1 form;
};

}  // namespace korvalo::testing
