// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "paint/figures.h"

#include <algorithm>

namespace korvalo {

namespace {

Area Shrunk(const Area& a, int by) {
  return {a.left + by, a.top + by, a.right - by, a.bottom - by};
}

// Whether the pixel's centre lies in the box with corners rounded by `radius`.
bool InRoundedBox(const Area& box, double radius, int x, int y) {
  const double cx = x + 0.5, cy = y + 0.5;
  const double nearX = std::clamp(cx, box.left + radius, box.right - radius);
  const double nearY = std::clamp(cy, box.top + radius, box.bottom - radius);
  const double dx = cx - nearX, dy = cy - nearY;
  return dx * dx + dy * dy <= radius * radius;
}

template <typename Inside>
void FillWhere(PixelImage& image, const Area& box, const Area& clip, Argb color, Inside inside) {
  const Area on = box & clip & image.Bounds();
  for (int y = on.top; y < on.bottom; ++y) {
    for (int x = on.left; x < on.right; ++x) {
      if (inside(x, y)) image.At(x, y) = color;
    }
  }
}

// An ellipse filled without an outline, as the desktop's painter fills one in a box of whole
// pixels: a midpoint walk over the upper right quarter, from the top down, whose rows are
// mirrored into the other quarters. Each row of the walk fills from the last pixel of the left
// edge up to the right edge; the edge pixels themselves would be the outline's.
class EllipseWalk {
 public:
  EllipseWalk(PixelImage& image, const Area& box, Argb color, const Area& clip)
      : image_(image),
        box_(box),
        color_(color),
        clip_(clip & image.Bounds()),
        midX_(box.left + (box.Width() + 1) / 2),
        midY_(box.top + (box.Height() + 1) / 2) {}

  void Run() {
    const double a = box_.Width() / 2.0, b = box_.Height() / 2.0;
    const double aa = a * a, bb = b * b;
    int x = 0;
    int y = (box_.Height() + 1) / 2;
    int runStart = 0;
    // Steep part: x grows faster than y falls; a row ends where y steps down.
    double d = bb - aa * b + 0.25 * aa;
    while (aa * (2 * y - 1) > 2 * bb * (x + 1)) {
      const double east = bb * (2 * x + 3);
      if (d < 0) {
        d += east;
        ++x;
        continue;
      }
      d += east + aa * (2 - 2 * y);
      Row(runStart, y, x - runStart + 1);
      runStart = ++x;
      --y;
    }
    Row(runStart, y, x - runStart + 1);
    // Flat part: one row for every step down.
    d = bb * (x + 0.5) * (x + 0.5) + aa * ((y - 1) * (y - 1) - bb);
    const int lowest = box_.Height() & 1;
    while (y > lowest) {
      if (d < 0) {
        d += bb * (2 * x + 2) + aa * (3 - 2 * y);
        ++x;
      } else {
        d += aa * (3 - 2 * y);
      }
      --y;
      Row(x, y, 1);
    }
  }

 private:
  // The run of `length` edge pixels at (x, y) of the quarter, measured from the middle.
  void Row(int x, int y, int length) {
    if (length == 0) return;
    const int right = midX_ + x;
    const int top = midY_ - y;
    const int left = midX_ - x - (length - 1) - (box_.Width() & 1);
    const int leftLength = std::min(length, right - left);
    if (left + leftLength >= right) return;
    const int from = left + leftLength - 1;
    const int bottom = midY_ + (midY_ - top) - (box_.Height() & 1);
    Span(from, right, top);
    if (bottom > top) Span(from, right, bottom);
  }

  void Span(int from, int to, int y) {
    Fill(image_, Area{from, y, to, y + 1} & clip_, color_);
  }

  PixelImage& image_;
  const Area box_;
  const Argb color_;
  const Area clip_;
  const int midX_, midY_;
};

void FillFigure(PixelImage& image, ShapeFigure figure, const Area& box, int roundness, Argb color,
                const Area& clip) {
  if (box.Empty()) return;
  switch (figure) {
    case ShapeFigure::Rectangle:
      Fill(image, box & clip, color);
      return;
    case ShapeFigure::Ellipse:
    case ShapeFigure::Circle:
      EllipseWalk(image, box, color, clip).Run();
      return;
    case ShapeFigure::RoundRect: {
      const double radius = roundness / 2.0;
      if (radius <= 0) {
        Fill(image, box & clip, color);
        return;
      }
      FillWhere(image, box, clip, color,
                [&](int x, int y) { return InRoundedBox(box, radius, x, y); });
      return;
    }
  }
}

}  // namespace

RectanglePieces PiecesOfRectangle(const TShape& shape) {
  RectanglePieces out;
  const Area at = AreaOf(shape.ClientBounds());
  const Argb brush = ToArgb(shape.BrushColor());
  if (shape.PenClear()) {
    out.pieces[out.count++] = {at, brush};
    return out;
  }
  const int pen = std::clamp(shape.PenWidth(), 1, 1 << 20);  // no overflow next to far-off bounds
  const Argb outline = ToArgb(shape.PenColor());
  const Area inner = Shrunk(at, pen);
  if (inner.Empty()) {
    out.pieces[out.count++] = {at, outline};
    return out;
  }
  out.pieces[out.count++] = {{at.left, at.top, at.right, inner.top}, outline};
  out.pieces[out.count++] = {{at.left, inner.bottom, at.right, at.bottom}, outline};
  out.pieces[out.count++] = {{at.left, inner.top, inner.left, inner.bottom}, outline};
  out.pieces[out.count++] = {{inner.right, inner.top, at.right, inner.bottom}, outline};
  out.pieces[out.count++] = {inner, brush};
  return out;
}

std::vector<ShapePiece> PiecesOfProgressBar(const TProgressBar& bar) {
  const Argb face = 0xFFC0C0C0u, shadow = 0xFF808080u, light = 0xFFFFFFFFu, block = 0xFF000080u;
  const Area at = AreaOf(bar.ClientBounds());
  std::vector<ShapePiece> out{{at, face},
                              {{at.left, at.top, at.right, at.top + 1}, shadow},
                              {{at.left, at.top, at.left + 1, at.bottom}, shadow},
                              {{at.left, at.bottom - 1, at.right, at.bottom}, light},
                              {{at.right - 1, at.top, at.right, at.bottom}, light}};
  const Area inner = Shrunk(at, 2);
  const int span = bar.Max() - bar.Min();
  if (span <= 0 || inner.Width() <= 0) return out;
  const int filled =
      static_cast<int>(static_cast<long long>(inner.Width()) * (bar.Position() - bar.Min()) / span);
  const int blockWidth = std::max(inner.Height() * 2 / 3, 2);
  for (int x = 0; x < filled; x += blockWidth + 2) {
    const int left = inner.left + x;
    out.push_back(
        {{left, inner.top, left + std::min(blockWidth, filled - x), inner.bottom}, block});
  }
  return out;
}

void PaintShape(PixelImage& image, const TShape& shape, const Area& clip) {
  if (shape.Shape() == ShapeFigure::Rectangle) {
    const RectanglePieces r = PiecesOfRectangle(shape);
    for (int i = 0; i < r.count; ++i) Fill(image, r.pieces[i].area & clip, r.pieces[i].color);
    return;
  }
  const Area at = AreaOf(shape.ClientBounds());
  Area box = at;
  if (shape.Shape() == ShapeFigure::Circle) {
    const int side = std::min(at.Width(), at.Height());
    box.left = at.left + (at.Width() - side) / 2;
    box.top = at.top + (at.Height() - side) / 2;
    box.right = box.left + side;
    box.bottom = box.top + side;
  }
  const int roundness = std::min(box.Width(), box.Height()) / 4;
  if (shape.PenClear()) {
    FillFigure(image, shape.Shape(), box, roundness, ToArgb(shape.BrushColor()), clip);
    return;
  }
  const int pen = std::max(shape.PenWidth(), 1);
  FillFigure(image, shape.Shape(), box, roundness, ToArgb(shape.PenColor()), clip);
  FillFigure(image, shape.Shape(), Shrunk(box, pen), std::max(roundness - 2 * pen, 0),
             ToArgb(shape.BrushColor()), clip);
}

}  // namespace korvalo
