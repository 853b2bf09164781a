// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "paint/pixel_canvas.h"

#include <algorithm>

#include "game/form1.h"
#include "led/led.h"
#include "paint/figures.h"

namespace korvalo {

namespace {

const Area kWindow{0, 0, TForm1::kClientWidth, TForm1::kClientHeight};

bool LiesAboveSurface(const TControl& control) {
  return IsWindowed(control.Kind()) || control.Parent() != nullptr;
}

// Whether a visible control may change a pixel of `clip`: every control paints inside its bounds,
// but a picture shows whole from its corner.
bool MayShowIn(const TControl& control, const Area& clip) {
  return control.Visible() && (control.Kind() == ControlKind::Image ||
                               !(AreaOf(control.ClientBounds()) & clip).Empty());
}

}  // namespace

PixelCanvas::PixelCanvas(TextPainter* text)
    : text_(text),
      image_(kWindow.right, kWindow.bottom, kOpaque),
      changed_(kWindow),
      damage_(kWindow) {}

void PixelCanvas::FillRect(const Rect& r, TColor color) {
  const Area area = AreaOf(r) & kWindow;
  Fill(image_, area, ToArgb(color));
  damage_.Mark(area);
  Changed(area);
  ++changes_;
}

void PixelCanvas::DrawFrame(ImageList list, int frame, int x, int y) {
  const PixelImage& picture = art_.Frame(list, frame);
  DrawMasked(image_, x, y, picture, kWindow);
  const Area drawn = Area{x, y, x + picture.width, y + picture.height} & kWindow;
  damage_.Mark(drawn);
  Changed(drawn);
  ++changes_;
}

void PixelCanvas::Repaint(const Area& area) {
  const Area clip = area & kWindow;
  if (clip.Empty()) return;
  if (form_ != nullptr) {
    inArea_.Find(form_->GraphicControls(), clip);
  } else {
    inArea_ = {};
  }
  if (!inArea_.covered) Fill(image_, clip, kOpaque);
  for (const TControl* c : inArea_.controls) PaintControl(image_, *c, clip);
  damage_.Repaired(clip);
  Changed(clip);
  ++changes_;
}

void PixelCanvas::Changed(const Area& area) {
  const bool first = changed_.Empty();
  changed_.Mark(area);
  if (first && !changed_.Empty() && OnFirstChange) OnFirstChange(area & kWindow);
}

void PixelCanvas::Refresh(const TControl& control) {
  if (!control.Visible()) return;
  if (LiesAboveSurface(control)) {
    Changed(AreaOf(control.ClientBounds()));
    ++changes_;
    return;
  }
  // Only what sprites and fills have drawn over since the last repaint can differ from what the
  // controls paint; the rest already looks as a repaint would leave it. Enemies mend the walls
  // they touch on every step, and the traps are refreshed as they flash.
  const Area damage = damage_.DamageWithin(AreaOf(control.ClientBounds()));
  if (!damage.Empty()) Repaint(damage);
}

void PixelCanvas::RefreshWindow() {
  Repaint(kWindow);
}

void PixelCanvas::ControlChanged(const TControl& control, const Rect& before) {
  // A digit redrawn into the pixels it already had need not be shown again.
  if (shownLeds_.LookAsShown(control, before)) return;
  ++changes_;
  const Area was = AreaOf(before), now = AreaOf(control.ClientBounds());
  if (LiesAboveSurface(control)) {
    Changed(was);
    Changed(now);
    return;
  }
  // A graphic control shows its change at once: where it was and where it is are repainted.
  Repaint(was);
  if (!(now == was)) Repaint(now);
}

void PixelCanvas::Compose(PixelImage& window) const {
  window = PixelImage(image_.width, image_.height);
  ComposeArea(window, kWindow);
}

void PixelCanvas::ComposePart(PixelImage& part) const {
  ComposeArea(part, part.Bounds());
}

std::vector<Area> PixelCanvas::ComposeChanges(PixelImage& window) {
  std::vector<Area> areas = changed_.Take();
  if (!(window.Bounds() == image_.Bounds())) {
    Compose(window);
    return {kWindow};
  }
  for (const Area& area : areas) ComposeArea(window, area);
  return areas;
}

void PixelCanvas::ComposeArea(PixelImage& window, const Area& area) const {
  const Area on = area & image_.Bounds() & window.Bounds();
  if (on.Empty()) return;
  for (int y = on.top; y < on.bottom; ++y) {
    const Argb* from = &image_.At(on.left, y);
    std::copy(from, from + on.Width(), &window.At(on.left, y));
  }
  PaintWindowed(window, on);
}

void PixelCanvas::PaintWindowed(PixelImage& window, const Area& clip) const {
  if (form_ == nullptr) return;
  // Most changes are sprites on the playfield, far from all of these: they are passed over
  // without a look at how they paint.
  for (const TControl* windowed : form_->WindowedControls()) {
    if (!MayShowIn(*windowed, clip)) continue;
    PaintControl(window, *windowed, clip);
    if (windowed != &form_->Panel1) continue;
    // The strip's own controls are painted on it and clipped by it.
    const Area strip = AreaOf(windowed->ClientBounds()) & clip;
    for (const TControl* c : form_->StripControls()) {
      if (MayShowIn(*c, strip)) PaintControl(window, *c, strip);
    }
  }
}

void PixelCanvas::PaintControls(PixelImage& image,
                                const std::vector<const TControl*>& controls) const {
  for (const TControl* c : controls) {
    if (c->Visible()) PaintControl(image, *c, image.Bounds());
  }
}

void PixelCanvas::PaintLed(PixelImage& image, const TLED& led, const Area& clip) const {
  const int w = led.Width(), h = led.Height();
  if (w <= 0 || h <= 0 ||
      led.Pixels().size() != static_cast<std::size_t>(w) * static_cast<std::size_t>(h)) {
    return;
  }
  const Area at = AreaOf(led.ClientBounds());
  const Area on = at & clip & image.Bounds();
  for (int y = on.top; y < on.bottom; ++y) {
    for (int x = on.left; x < on.right; ++x) {
      image.At(x, y) = ToArgb(led.PixelAt(x - at.left, y - at.top));
    }
  }
}

void PixelCanvas::PaintControl(PixelImage& image, const TControl& control, const Area& clip) const {
  const Area at = AreaOf(control.ClientBounds());
  switch (control.Kind()) {
    case ControlKind::Shape:
      PaintShape(image, static_cast<const TShape&>(control), clip);
      break;
    case ControlKind::Label: {
      const auto& label = static_cast<const TLabel&>(control);
      if (!label.Transparent()) Fill(image, at & clip, ToArgb(label.Ground()));
      if (text_ != nullptr && !label.Caption().empty()) {
        text_->PaintText(image, at, at & clip, label.Font(), label.Alignment(), false,
                         label.Caption());
      }
      break;
    }
    case ControlKind::Image: {
      const auto& picture = static_cast<const TImage&>(control);
      DrawMasked(image, at.left, at.top, art_.PictureOf(picture.GetPicture()), clip);
      break;
    }
    case ControlKind::Led:
      PaintLed(image, static_cast<const TLED&>(control), clip);
      break;
    case ControlKind::Panel: {
      const auto& panel = static_cast<const TPanel&>(control);
      Fill(image, at & clip, ToArgb(panel.Color()));
      if (text_ != nullptr && !panel.Caption().empty()) {
        text_->PaintText(image, at, at & clip, panel.Font(), TAlignment::Center, true,
                         panel.Caption());
      }
      break;
    }
    case ControlKind::ProgressBar:
      for (const ShapePiece& piece : PiecesOfProgressBar(static_cast<const TProgressBar&>(control)))
        Fill(image, piece.area & clip, piece.color);
      break;
    case ControlKind::Memo:
      break;
  }
}

}  // namespace korvalo
