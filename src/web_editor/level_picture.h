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

// The level laid out on `form` in the level engine's picture of it, as the desktop editor shows
// it (each mover at its start, the traps red, the blocks dashed, the patrols as lines), in the
// bytes a page's canvas takes: red, green, blue, alpha.
void PaintLevel(TForm1& form, PixelCanvas& canvas, std::vector<std::uint8_t>& rgba);

// The playfield as the window on `canvas` shows it now, in the same bytes.
void ShowWindow(const PixelCanvas& canvas, std::vector<std::uint8_t>& rgba);

}  // namespace korvalo::web_editor
