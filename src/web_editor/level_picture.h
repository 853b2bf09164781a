// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <vector>

#include "game/form1.h"
#include "paint/pixel_canvas.h"

namespace korvalo::web_editor {

// The playfield and its bottom border, without the strip: what the editor shows and edits.
inline constexpr int kPictureWidth = TForm1::kClientWidth;
inline constexpr int kPictureHeight = 360;

// The level laid out on `form` as the game draws it, each mover at its start and the traps red
// (black on black in the game until they flash), in the bytes a page's canvas takes: red, green,
// blue, alpha.
// The one place the picture is made: once the level engine paints its own picture as plain
// pixels, this asks it instead, and its marks (the blocks, the patrols) come with it.
void PaintLevel(TForm1& form, PixelCanvas& canvas, std::vector<std::uint8_t>& rgba);

// The playfield as the window on `canvas` shows it now, in the same bytes.
void ShowWindow(const PixelCanvas& canvas, std::vector<std::uint8_t>& rgba);

}  // namespace korvalo::web_editor
