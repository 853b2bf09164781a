// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "render/window_composer.h"

#include "game/form1.h"
#include "render/control_painter.h"
#include "render/surface.h"

namespace korvalo {

// Layers the window from the bottom up: the surface's image, then the visible windowed controls in
// list order. The outer save gives the caller back its clip, which setClipRect replaces.
void ComposeWindow(QPainter& p, const TForm1& form, const Surface& surface, const QRect& area) {
  p.save();
  p.setClipRect(area);
  p.drawImage(area.topLeft(), surface.Image(), area);
  for (const TControl* windowed : form.WindowedControls()) {
    const QRect at = ToQRect(windowed->ClientBounds());
    if (!windowed->Visible() || !at.intersects(area)) continue;
    PaintControl(p, *windowed, surface.Sprites());
    if (windowed != &form.Panel1) continue;
    // The strip's own controls are painted on it and clipped by it.
    p.save();
    // This replaces the outer clip, so the area has to be included again; the restore below brings
    // it back for the next windowed control.
    p.setClipRect(at & area);
    for (const TControl* c : form.StripControls()) {
      if (c->Visible()) PaintControl(p, *c, surface.Sprites());
    }
    p.restore();
  }
  p.restore();
}

// Hidden windowed controls do not count, just as ComposeWindow skips them.
bool ShowsSurfaceOnly(const TForm1& form, const QRect& area) {
  for (const TControl* windowed : form.WindowedControls()) {
    if (windowed->Visible() && ToQRect(windowed->ClientBounds()).intersects(area)) return false;
  }
  return true;
}

// The new image starts uninitialised; the surface, being of the same size, covers every pixel.
QImage ComposeWindowImage(const TForm1& form, const Surface& surface) {
  QImage image(surface.Image().size(), QImage::Format_RGB32);
  QPainter p(&image);
  ComposeWindow(p, form, surface, image.rect());
  return image;
}

}  // namespace korvalo
