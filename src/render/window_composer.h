// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QPainter>
#include <QRect>

namespace korvalo {

class TForm1;
class Surface;

// The window as the player sees it: the surface, and above it the windowed controls (the cover,
// the strip with its labels and digits, the beam-energy bar). Paints only `area`.
void ComposeWindow(QPainter& p, const TForm1& form, const Surface& surface, const QRect& area);

// Whether nothing lies above the surface in `area`: there the window shows the surface's own
// pixels.
bool ShowsSurfaceOnly(const TForm1& form, const QRect& area);

// The whole client area composed into a new image.
QImage ComposeWindowImage(const TForm1& form, const Surface& surface);

}  // namespace korvalo
