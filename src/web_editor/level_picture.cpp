// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "web_editor/level_picture.h"

namespace korvalo::web_editor {

void PaintLevel(TForm1& form, PixelCanvas& canvas, std::vector<std::uint8_t>& rgba) {
  form.tf.SetBrushColor(clRed);
  form.tf2.SetBrushColor(clRed);
  canvas.RefreshWindow();
  if (form.HasCroc) canvas.DrawFrame(ImageList::Crocodile, 0, form.CrocX, form.CrocY);
  if (form.HasSnake) canvas.DrawFrame(ImageList::Snake, 0, form.SnakeX, form.SnakeY);
  canvas.DrawFrame(ImageList::Figures, 1, form.Enemy1StartX, form.Enemy1StartY);
  if (form.HasEnemy2) canvas.DrawFrame(ImageList::Figures, 1, form.Enemy2StartX, form.Enemy2StartY);
  canvas.DrawFrame(ImageList::Figures, 0, form.PlayerStartX, form.PlayerStartY);

  ShowWindow(canvas, rgba);
}

void ShowWindow(const PixelCanvas& canvas, std::vector<std::uint8_t>& rgba) {
  PixelImage window;
  canvas.Compose(window);
  rgba.resize(static_cast<std::size_t>(kPictureWidth) * kPictureHeight * 4);
  std::size_t at = 0;
  for (int y = 0; y < kPictureHeight; ++y) {
    for (int x = 0; x < kPictureWidth; ++x) {
      const Argb p = window.At(x, y);
      rgba[at++] = static_cast<std::uint8_t>(p >> 16);
      rgba[at++] = static_cast<std::uint8_t>(p >> 8);
      rgba[at++] = static_cast<std::uint8_t>(p);
      rgba[at++] = 255;
    }
  }
}

}  // namespace korvalo::web_editor
