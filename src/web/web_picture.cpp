// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "web/web_picture.h"

#include "web/page_calls.h"

#include <algorithm>
#include <map>
#include <string>

#include "paint/pixel_canvas.h"

namespace korvalo {

namespace {

// How many whole pictures were put on each canvas of the page.
unsigned long& WholePictures(const std::string& where) {
  static std::map<std::string, unsigned long> shown;
  return shown[where];
}

constexpr std::uint32_t Rgba(Argb p) {
  // Little-endian words: red in the lowest byte, alpha always full.
  return 0xFF000000u | ((p >> 16) & 0xFFu) | (p & 0xFF00u) | ((p & 0xFFu) << 16);
}

// Converts the pixels of `area` in place in `rgba`, a buffer of the whole picture's size (made by
// the first whole picture), to the
// bytes the page's canvas takes (red, green, blue, alpha), and gives the part of the area where
// they differ from what the buffer held: the game repaints some controls every tick to the same
// pixels, which the page need not see again.
Area ToRgba(const PixelImage& image, const Area& area, std::vector<std::uint32_t>& rgba) {
  Area changed{area.right, area.bottom, area.left, area.top};
  for (int y = area.top; y < area.bottom; ++y) {
    const std::size_t row = static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width);
    const Argb* from = image.pixels.data() + row;
    std::uint32_t* to = rgba.data() + row;
    // The row's first and last pixel that differ; the area grows once a row.
    int first = area.right, last = area.left - 1;
    for (int x = area.left; x < area.right; ++x) {
      const std::uint32_t p = Rgba(from[x]);
      if (p == to[x]) continue;
      to[x] = p;
      first = std::min(first, x);
      last = x;
    }
    if (last < first) continue;
    changed = {std::min(changed.left, first), std::min(changed.top, y),
               std::max(changed.right, last + 1), y + 1};
  }
  return changed;
}

}  // namespace

void ShowPicture(const char* where, const PixelImage& image, std::vector<std::uint32_t>& rgba) {
  // A whole picture goes whatever the buffer held: converted straight, without comparing.
  rgba.resize(image.pixels.size());
  std::transform(image.pixels.begin(), image.pixels.end(), rgba.begin(), Rgba);
  kvl_paint(where, rgba.data(), image.width, image.height);
  ++WholePictures(where);
}

// The canvas's count is looked up once: it stays where it is in the map for good.
ChangedPicture::ChangedPicture(const char* where)
    : where_(where), wholeOnCanvas_(WholePictures(where)) {}

void ChangedPicture::Show(const PixelImage& image, const std::vector<Area>& changed) {
  if (rgba_.size() != image.pixels.size() || wholeShown_ != wholeOnCanvas_) {
    ShowPicture(where_, image, rgba_);
    wholeShown_ = wholeOnCanvas_;
    return;
  }
  for (const Area& area : changed) {
    const Area on = area & image.Bounds();
    if (on.Empty()) continue;
    const Area differs = ToRgba(image, on, rgba_);
    if (differs.Empty()) continue;
    kvl_paint_area(where_, rgba_.data(), image.width, differs.left, differs.top, differs.Width(),
                   differs.Height());
  }
}

ControlsPicture::ControlsPicture(const PixelCanvas& painter, const char* where, int width,
                                 int height)
    : painter_(painter), where_(where), width_(width), height_(height) {}

void ControlsPicture::Show(const std::vector<const TControl*>& controls) {
  if (image_.Empty()) image_ = PixelImage(width_, height_, kOpaque);
  Fill(image_, image_.Bounds(), kOpaque);
  painter_.PaintControls(image_, controls);
  ShowPicture(where_, image_, rgba_);
}

}  // namespace korvalo
