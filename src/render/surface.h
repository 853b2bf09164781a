// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QRect>
#include <array>
#include <functional>
#include <vector>

#include "game/form_canvas.h"
#include "paint/controls_in_area.h"
#include "paint/damage_grid.h"
#include "paint/shown_leds.h"
#include "render/sprite_sheets.h"

namespace korvalo {

class TForm1;

// The main window's surface: a 565 x 434 image that the graphic controls are painted into in
// their painting order, with the sprites painted straight onto it until a repaint wipes them.
class Surface : public FormCanvas {
 public:
  Surface();

  // The window whose controls the surface paints. Until then nothing but black is painted.
  void Attach(const TForm1& form) override {
    form_ = &form;
    damage_.MarkAll();
    shownLeds_.Clear();
  }

  const QImage& Image() const { return image_; }
  const SpriteSheets& Sprites() const { return sprites_; }
  // What sprites and fills have drawn over since it was last repainted from the controls.
  const DamageGrid& Damage() const { return damage_; }

  // Told of every area of the window whose look changed, the windowed controls included, so the
  // screen can present it.
  std::function<void(const QRect&)> OnDirty;

  void FillRect(const Rect& r, TColor color) override;
  void DrawFrame(ImageList list, int frame, int x, int y) override;
  void Refresh(const TControl& control) override;
  void RefreshWindow() override;
  void ControlChanged(const TControl& control, const Rect& before) override;

 private:
  // Repaints an area of the surface from the controls: black ground, then every visible graphic
  // control that reaches into it, in painting order.
  void Repaint(const QRect& area);
  void Dirty(const QRect& area);
  // Frames copied straight, without a painter (all of them, unless the art gains soft edges).
  bool IsHardEdged(ImageList list, int frame) const;
  const TForm1* form_ = nullptr;
  QImage image_;
  SpriteSheets sprites_;
  DamageGrid damage_;
  std::array<std::array<bool, 3>, 4> hardEdged_{};  // by list, then frame
  ShownLeds shownLeds_;
  ControlsInArea inAreaScratch_;
};

// A rectangle of the game as a Qt rectangle, clipped to what an int-based QRect can hold.
QRect ToQRect(const Rect& r);
QColor ToQColor(TColor color);

}  // namespace korvalo
