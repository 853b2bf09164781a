// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "render/surface.h"

#include <QPainter>
#include <algorithm>
#include <cstdint>

#include "game/form1.h"
#include "led/led.h"
#include "render/blit.h"
#include "render/control_painter.h"

namespace korvalo {

namespace {

const QRect kWindow(0, 0, TForm1::kClientWidth, TForm1::kClientHeight);

int ClampToQt(std::int64_t v) {
  // Far-away values stay far away without overflowing Qt's int arithmetic.
  return static_cast<int>(std::clamp<std::int64_t>(v, -(1 << 24), 1 << 24));
}

}  // namespace

QRect ToQRect(const Rect& r) {
  const std::int64_t left = r.Left, top = r.Top;
  const std::int64_t right = left + std::max<std::int64_t>(r.Width, 0);
  const std::int64_t bottom = top + std::max<std::int64_t>(r.Height, 0);
  return QRect(QPoint(ClampToQt(left), ClampToQt(top)),
               QPoint(ClampToQt(right) - 1, ClampToQt(bottom) - 1));
}

QColor ToQColor(TColor color) {
  return QColor(RedOf(color), GreenOf(color), BlueOf(color));
}

namespace {

Area ToArea(const QRect& r) {
  return {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}

QRect ToQRect(const Area& a) {
  return {a.left, a.top, a.Width(), a.Height()};
}

}  // namespace

Surface::Surface() : image_(kWindow.size(), QImage::Format_RGB32), damage_(ToArea(kWindow)) {
  image_.fill(Qt::black);
  for (ImageList list : {ImageList::Figures, ImageList::Crocodile, ImageList::Snake}) {
    for (int frame = 0; frame < SpriteSheets::FrameCount(list); ++frame) {
      hardEdged_[static_cast<std::size_t>(list)][static_cast<std::size_t>(frame)] =
          HasHardEdges(sprites_.Frame(list, frame));
    }
  }
}

bool Surface::IsHardEdged(ImageList list, int frame) const {
  const auto l = static_cast<std::size_t>(list);
  const auto f = static_cast<std::size_t>(frame);
  return l < hardEdged_.size() && f < hardEdged_[l].size() && hardEdged_[l][f];
}

void Surface::Dirty(const QRect& area) {
  const QRect clipped = area & kWindow;
  if (!clipped.isEmpty() && OnDirty) OnDirty(clipped);
}

void Surface::FillRect(const Rect& r, TColor color) {
  const QRect area = ToQRect(r) & kWindow;
  if (area.isEmpty()) return;
  FillOpaque(image_, area, ToQColor(color).rgb());
  damage_.Mark(ToArea(area));
  Dirty(area);
}

void Surface::DrawFrame(ImageList list, int frame, int x, int y) {
  const QImage& sprite = sprites_.Frame(list, frame);
  const QPoint at(ClampToQt(x), ClampToQt(y));
  const QRect area = QRect(at, sprite.size()) & kWindow;
  if (sprite.isNull() || area.isEmpty()) return;
  if (IsHardEdged(list, frame)) {
    DrawHardEdged(image_, at, sprite);
  } else {
    QPainter p(&image_);
    p.drawImage(at, sprite);
  }
  damage_.Mark(ToArea(area));
  Dirty(area);
}

void Surface::Repaint(const QRect& area) {
  const QRect clipped = area & kWindow;
  if (clipped.isEmpty()) return;
  ControlsInArea& inArea = inAreaScratch_;
  if (form_ != nullptr) {
    inArea.Find(form_->GraphicControls(), ToArea(clipped));
  } else {
    inArea = {};
  }
  // Most repaints are walls being mended under a sprite: plain rectangles are filled straight,
  // and a painter is set up only when something else lies in the area.
  if (inArea.notPlain == 0) {
    if (!inArea.covered) FillOpaque(image_, clipped, qRgb(0, 0, 0));
    for (const TControl* c : inArea.controls)
      FillPlainRectangle(image_, static_cast<const TShape&>(*c), clipped);
  } else {
    QPainter p(&image_);
    p.setClipRect(clipped);
    if (!inArea.covered) p.fillRect(clipped, Qt::black);
    for (const TControl* c : inArea.controls) PaintControl(p, *c, sprites_);
  }
  damage_.Repaired(ToArea(clipped));
  Dirty(clipped);
}

void Surface::Refresh(const TControl& control) {
  if (!control.Visible()) return;
  if (IsWindowed(control.Kind()) || control.Parent() != nullptr) {
    Dirty(ToQRect(control.ClientBounds()));
    return;
  }
  // Only what sprites and fills have drawn over since the last repaint can differ from what the
  // controls paint; the rest already looks as a repaint would leave it. Enemies mend the walls
  // they touch on every step, so this spares most of the work.
  const QRect damage = ToQRect(damage_.DamageWithin(AreaOf(control.ClientBounds())));
  if (!damage.isEmpty()) Repaint(damage);
}

void Surface::RefreshWindow() {
  Repaint(kWindow);
  Dirty(kWindow);
}

void Surface::ControlChanged(const TControl& control, const Rect& before) {
  const QRect was = ToQRect(before);
  const QRect now = ToQRect(control.ClientBounds());
  // A digit redrawn into the pixels it already had need not be shown again.
  if (shownLeds_.LookAsShown(control, before)) return;
  // Windowed controls and those of the strip lie above the surface: only the screen changes.
  if (IsWindowed(control.Kind()) || control.Parent() != nullptr) {
    Dirty(was);
    Dirty(now);
    return;
  }
  // A graphic control shows its change at once: where it was and where it is are repainted.
  Repaint(was);
  if (now != was) Repaint(now);
}

}  // namespace korvalo
