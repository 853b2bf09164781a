// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

#include "paint/pixels.h"

namespace korvalo {
class PixelCanvas;
class TextPainter;
class TForm1;
}  // namespace korvalo

namespace korvalo::levels {

// The playfield and the bottom border, not the strip: the rows a picture of a level shows.
inline constexpr int kShownHeight = 360;

struct RenderedLevel {
  PixelImage image;   // the playfield and its border walls, 565 x 360
  std::string error;  // why the level could not be laid out; empty when it was
};

// Lays a level out on the game's own surface and paints it for a quick look: walls, dots, the
// traps in red, pads and pickup as in the game, the hidden enemy blocks as dashed outlines, the
// crocodile's and the snake's columns as thin lines, and every mover at its start. Texts come from
// `text`, and are left out without one.
RenderedLevel RenderLevel(const std::string& path, TextPainter* text = nullptr);

// The same picture of a level already laid out on `form`, whose canvas is `canvas`.
PixelImage PaintLaidOutLevel(TForm1& form, PixelCanvas& canvas);

// The window as the player sees it, cut to the rows a picture of a level shows.
PixelImage ShownPlayfield(const PixelCanvas& canvas);

}  // namespace korvalo::levels
