// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "web_editor/level_picture.h"

#include "levels/level_render.h"

namespace korvalo::web_editor {

namespace {

// Converts the level engine's pictures into bytes for a page's canvas. Both entry points fetch a
// picture and pass it through ToRgba, which resizes the buffer to the fixed picture size, cuts off
// what lies beyond it and fills missing pixels with black.
void ToRgba(const PixelImage& picture, std::vector<std::uint8_t>& rgba) {
  rgba.resize(static_cast<std::size_t>(kPictureWidth) * kPictureHeight * 4);
  std::size_t at = 0;
  for (int y = 0; y < kPictureHeight; ++y) {
    for (int x = 0; x < kPictureWidth; ++x) {
      const Argb p = y < picture.height && x < picture.width ? picture.At(x, y) : 0;
      // The casts keep the low byte: 0x00FF8040 gives 255, 128, 64, and its own alpha is replaced
      // by 255.
      rgba[at++] = static_cast<std::uint8_t>(p >> 16);
      rgba[at++] = static_cast<std::uint8_t>(p >> 8);
      rgba[at++] = static_cast<std::uint8_t>(p);
      rgba[at++] = 255;
    }
  }
}

}  // namespace

void PaintLevel(TForm1& form, PixelCanvas& canvas, std::vector<std::uint8_t>& rgba) {
  ToRgba(levels::PaintLaidOutLevel(form, canvas), rgba);
}

void ShowWindow(const PixelCanvas& canvas, std::vector<std::uint8_t>& rgba) {
  ToRgba(levels::ShownPlayfield(canvas), rgba);
}

}  // namespace korvalo::web_editor
