// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <string>

namespace korvalo {
class Surface;
class TForm1;
}  // namespace korvalo

namespace korvalo::levels {

struct RenderedLevel {
  QImage image;       // the playfield and its border walls, 565 x 360
  std::string error;  // why the level could not be laid out; empty when it was
};

// Lays a level out on the game's own surface and paints it for a quick look: walls, dots, the
// traps in red, pads and pickup as in the game, the hidden enemy blocks as dashed outlines, the
// crocodile's and the snake's columns as thin lines, and every mover at its start.
RenderedLevel RenderLevel(const std::string& path);

// The same picture of a level already laid out on `form`, whose surface is `surface`.
QImage PaintLaidOutLevel(TForm1& form, Surface& surface);

}  // namespace korvalo::levels
