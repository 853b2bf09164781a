// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/form_canvas.h"
#include "paint/art.h"
#include "paint/changed_areas.h"
#include "paint/controls_in_area.h"
#include "paint/damage_grid.h"
#include "paint/pixels.h"
#include "paint/shown_leds.h"

namespace korvalo {

class TForm1;
class TLED;

// Where text comes from: a host with fonts paints a caption into the image, its top edge at the
// top of `at`, aligned as asked, clipped to `clip`. Without one, texts are left out.
class TextPainter {
 public:
  virtual ~TextPainter() = default;
  virtual void PaintText(PixelImage& image, const Area& at, const Area& clip, const TFont& font,
                         TAlignment alignment, bool centredVertically, const std::string& text) = 0;
};

// The main window's surface without a toolkit: 565 x 434 pixels that the graphic controls are
// painted into in their painting order, with the sprites painted straight onto it until a repaint
// of their area wipes them. The windowed controls (the cover, the strip with its labels and
// digits, the beam-energy bar) lie above it and are added by Compose.
class PixelCanvas : public FormCanvas {
 public:
  explicit PixelCanvas(TextPainter* text = nullptr);

  void Attach(const TForm1& form) override {
    form_ = &form;
    damage_.MarkAll();
    shownLeds_.Clear();
  }

  const PixelImage& Image() const { return image_; }
  const Art& Pictures() const { return art_; }
  // What sprites and fills have drawn over since it was last repainted from the controls.
  const DamageGrid& Damage() const { return damage_; }

  // The window as the player sees it: the surface, the windowed controls above it.
  void Compose(PixelImage& window) const;
  // The part of the window that `part` covers (its Bounds()), composed into it.
  void ComposePart(PixelImage& part) const;
  // Brings a window composed by an earlier call up to date where anything changed since, and
  // gives those areas; a window of another size is composed whole.
  std::vector<Area> ComposeChanges(PixelImage& window);
  // The areas changed since the last call (or the last ComposeChanges), for a screen that
  // composes what it paints when it paints it.
  std::vector<Area> TakeChanges() { return changed_.Take(); }
  // The visible controls of a window beside the main one (the labels and digits of a dialog),
  // painted into `image` in their order with the main window's art and fonts.
  void PaintControls(PixelImage& image, const std::vector<const TControl*>& controls) const;

  // Goes up with every change of the surface or of a windowed control, so a screen can tell
  // whether it has anything new to show.
  unsigned long Changes() const { return changes_; }
  // Told of the first change since the window was last composed, with its area, so that a screen
  // asks to be painted once per batch of changes and takes them all from ComposeChanges then.
  std::function<void(const Area&)> OnFirstChange;

  void FillRect(const Rect& r, TColor color) override;
  void DrawFrame(ImageList list, int frame, int x, int y) override;
  void Refresh(const TControl& control) override;
  void RefreshWindow() override;
  void ControlChanged(const TControl& control, const Rect& before) override;

 private:
  // Black ground, then the graphic controls that show in the area (controls_in_area.h), in
  // painting order, clipped to it.
  void Repaint(const Area& area);
  void Changed(const Area& area);
  // The windowed controls, the strip's labels and digits on the strip, clipped to `clip`.
  void PaintWindowed(PixelImage& window, const Area& clip) const;
  // The surface's pixels of `area` copied into the window, the windowed controls above them.
  void ComposeArea(PixelImage& window, const Area& area) const;
  void PaintControl(PixelImage& image, const TControl& control, const Area& clip) const;
  void PaintLed(PixelImage& image, const TLED& led, const Area& clip) const;
  void PaintProgressBar(PixelImage& image, const TProgressBar& bar, const Area& clip) const;

  const TForm1* form_ = nullptr;
  TextPainter* text_;
  Art art_;
  PixelImage image_;
  unsigned long changes_ = 0;
  ChangedAreas changed_;
  DamageGrid damage_;
  ShownLeds shownLeds_;
  ControlsInArea inArea_;
};

}  // namespace korvalo
