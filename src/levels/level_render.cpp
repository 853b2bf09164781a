// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "levels/level_render.h"

#include <algorithm>
#include <cstdint>

#include "dialogs/headless_form.h"
#include "game/figures.h"
#include "paint/pixel_canvas.h"
#include "platform/str_to_int.h"

namespace korvalo::levels {

namespace {

constexpr TColor kCrocPath = 0x00C000;
constexpr TColor kSnakePath = 0x0080FF;
constexpr TColor kBlockEdge = 0xFF8080;
constexpr std::int32_t kDash = 3;

// A dashed line of one pixel, drawn with the surface's own fills.
void DashedLine(Canvas& canvas, std::int32_t x, std::int32_t y, std::int32_t dx, std::int32_t dy,
                std::int32_t length, TColor color) {
  for (std::int32_t i = 0; i < length; i += 2 * kDash) {
    const std::int32_t n = std::min(kDash, length - i);
    canvas.FillRect({Add(x, dx * i), Add(y, dy * i), dx != 0 ? n : 1, dy != 0 ? n : 1}, color);
  }
}

void Outline(Canvas& canvas, const Rect& r, TColor color) {
  DashedLine(canvas, r.Left, r.Top, 1, 0, r.Width, color);
  DashedLine(canvas, r.Left, Sub(r.Bottom(), 1), 1, 0, r.Width, color);
  DashedLine(canvas, r.Left, r.Top, 0, 1, r.Height, color);
  DashedLine(canvas, Sub(r.Right(), 1), r.Top, 0, 1, r.Height, color);
}

// The column a mover walks, over the rows its sprite covers on the way.
void PatrolLine(Canvas& canvas, std::int32_t x, std::int64_t firstTop, std::int64_t lastTop,
                std::int32_t height, TColor color) {
  const std::int64_t top = std::clamp<std::int64_t>(firstTop, -1000, 1000);
  const std::int64_t bottom = std::clamp<std::int64_t>(lastTop + height, -1000, 1000);
  if (bottom > top) {
    DashedLine(canvas, x, static_cast<std::int32_t>(top), 0, 1,
               static_cast<std::int32_t>(bottom - top), color);
  }
}

void DrawMarks(const TForm1& form, Canvas& canvas) {
  for (int n = 1; n <= TForm1::kBlocks; ++n) Outline(canvas, form.Block(n).Bounds(), kBlockEdge);
  // The crocodile's line ends where the level's CrocEndY puts the sprite's top: the mark says
  // what the file asks for. The check (design_rules.cpp) reaches 4 pixels lower, to the lowest
  // top the game can draw, because what it guards is where the sprite really goes.
  if (form.HasCroc) {
    PatrolLine(canvas, Add(form.CrocX, kCrocWidth / 2),
               std::min<std::int64_t>(form.CrocY, std::int64_t{form.CrocStartY} + kPatrolStride),
               std::max<std::int64_t>(form.CrocY, form.CrocEndY), kCrocHeight, kCrocPath);
  }
  if (form.HasSnake) {
    PatrolLine(canvas, Add(form.SnakeX, kSnakeWidth / 2),
               std::min<std::int64_t>(form.SnakeY, std::int64_t{form.SnakeEndY} - kPatrolStride),
               std::max<std::int64_t>(form.SnakeY, std::int64_t{form.SnakeStartY} - kPatrolStride),
               kSnakeHeight, kSnakePath);
  }
}

void DrawMoversAtTheirStarts(const TForm1& form, Canvas& canvas) {
  if (form.HasCroc) canvas.DrawFrame(ImageList::Crocodile, 0, form.CrocX, form.CrocY);
  if (form.HasSnake) canvas.DrawFrame(ImageList::Snake, 0, form.SnakeX, form.SnakeY);
  canvas.DrawFrame(ImageList::Figures, 1, form.Enemy1StartX, form.Enemy1StartY);
  if (form.HasEnemy2) canvas.DrawFrame(ImageList::Figures, 1, form.Enemy2StartX, form.Enemy2StartY);
  canvas.DrawFrame(ImageList::Figures, 0, form.PlayerStartX, form.PlayerStartY);
}

}  // namespace

RenderedLevel RenderLevel(const std::string& path, TextPainter* text) {
  PixelCanvas canvas(text);
  HeadlessForm headless(canvas);
  TForm1& form = headless.form;
  canvas.Attach(form);
  try {
    form.LoadLevel(path);
    if (!headless.host.messages.empty()) return {{}, "the file cannot be read"};
  } catch (const EConvertError& e) {
    if (!headless.host.messages.empty()) return {{}, "the file cannot be read"};
    return {{}, std::string("the loader stops: ") + e.what()};
  }

  return {PaintLaidOutLevel(form, canvas), {}};
}

PixelImage PaintLaidOutLevel(TForm1& form, PixelCanvas& canvas) {
  // The traps are black on black in the game until they flash; here they are shown red.
  form.tf.SetBrushColor(clRed);
  form.tf2.SetBrushColor(clRed);
  canvas.RefreshWindow();
  DrawMarks(form, canvas);
  DrawMoversAtTheirStarts(form, canvas);
  return ShownPlayfield(canvas);
}

PixelImage ShownPlayfield(const PixelCanvas& canvas) {
  PixelImage window;
  canvas.Compose(window);
  // Rows lie one after the other: the top ones are the start of the pixels.
  window.height = std::min(window.height, kShownHeight);
  window.pixels.resize(static_cast<std::size_t>(window.width) *
                       static_cast<std::size_t>(window.height));
  return window;
}

}  // namespace korvalo::levels
