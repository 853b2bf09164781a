#include "render/surface.h"

#include <QPainter>
#include <algorithm>
#include <cstdint>

#include "game/form1.h"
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

Surface::Surface() : image_(kWindow.size(), QImage::Format_RGB32) {
  image_.fill(Qt::black);
}

void Surface::Dirty(const QRect& area) {
  const QRect clipped = area & kWindow;
  if (!clipped.isEmpty() && OnDirty) OnDirty(clipped);
}

void Surface::FillRect(const Rect& r, TColor color) {
  const QRect area = ToQRect(r) & kWindow;
  if (area.isEmpty()) return;
  QPainter p(&image_);
  p.fillRect(area, ToQColor(color));
  Dirty(area);
}

void Surface::DrawFrame(ImageList list, int frame, int x, int y) {
  const QImage& sprite = sprites_.Frame(list, frame);
  const QRect area = QRect(QPoint(ClampToQt(x), ClampToQt(y)), sprite.size()) & kWindow;
  if (sprite.isNull() || area.isEmpty()) return;
  QPainter p(&image_);
  p.drawImage(QPoint(x, y), sprite);
  Dirty(area);
}

void Surface::Repaint(const QRect& area) {
  const QRect clipped = area & kWindow;
  if (clipped.isEmpty()) return;
  QPainter p(&image_);
  p.setClipRect(clipped);
  p.fillRect(clipped, Qt::black);
  if (form_ != nullptr) {
    for (const TControl* c : form_->GraphicControls()) {
      if (c->Visible() && ToQRect(c->ClientBounds()).intersects(clipped))
        PaintControl(p, *c, sprites_);
    }
  }
  p.end();
  Dirty(clipped);
}

void Surface::Refresh(const TControl& control) {
  if (!control.Visible()) return;
  if (IsWindowed(control.Kind()) || control.Parent() != nullptr) {
    Dirty(ToQRect(control.ClientBounds()));
    return;
  }
  Repaint(ToQRect(control.ClientBounds()));
}

void Surface::RefreshWindow() {
  Repaint(kWindow);
  Dirty(kWindow);
}

void Surface::ControlChanged(const TControl& control, const Rect& before) {
  const QRect was = ToQRect(before);
  const QRect now = ToQRect(control.ClientBounds());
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
