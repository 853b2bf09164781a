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

// Whether a control's bounds reach into / cover an area of the window. Worked in 64 bits on the
// game's own rectangle: a repaint asks this of every control, and going through QRect cost more
// than the painting.
struct Span {
  std::int64_t left, top, right, bottom;  // right and bottom exclusive
  explicit Span(const Rect& r)
      : left(r.Left),
        top(r.Top),
        right(left + std::max(r.Width, 0)),
        bottom(top + std::max(r.Height, 0)) {}
  bool Reaches(const QRect& area) const {
    return left < right && top < bottom && left <= area.right() && right > area.left() &&
           top <= area.bottom() && bottom > area.top();
  }
  bool Covers(const QRect& area) const {
    return left <= area.left() && right > area.right() && top <= area.top() &&
           bottom > area.bottom();
  }
};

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
  // The controls that show in the area, from the topmost one that covers it all (a wall being
  // mended covers its own area): what lies below that one cannot show.
  std::vector<const TControl*>& inArea = inAreaScratch_;
  inArea.clear();
  bool covered = false;
  int others = 0;  // controls in the area that are not plain rectangles
  if (form_ != nullptr) {
    for (const TControl* c : form_->GraphicControls()) {
      if (!c->Visible()) continue;
      const Span at(c->Bounds());  // graphic controls lie on the window itself
      if (!at.Reaches(clipped)) continue;
      const bool plain = IsPlainRectangle(*c);
      if (plain && at.Covers(clipped)) {
        inArea.clear();
        covered = true;
        others = 0;
      }
      inArea.push_back(c);
      others += plain ? 0 : 1;
    }
  }
  // Most repaints are walls being mended under a sprite: plain rectangles are filled straight,
  // and a painter is set up only when something else lies in the area.
  if (others == 0) {
    if (!covered) FillOpaque(image_, clipped, qRgb(0, 0, 0));
    for (const TControl* c : inArea)
      FillPlainRectangle(image_, static_cast<const TShape&>(*c), clipped);
  } else {
    QPainter p(&image_);
    p.setClipRect(clipped);
    if (!covered) p.fillRect(clipped, Qt::black);
    for (const TControl* c : inArea) PaintControl(p, *c, sprites_);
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
