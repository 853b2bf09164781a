// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "web/web_picture.h"

#include <emscripten.h>

#include <algorithm>

#include "paint/pixel_canvas.h"

namespace korvalo {

namespace {

// clang-format off
EM_JS(void, kvl_paint, (const char* where, const std::uint32_t* rgba, int width, int height), {
  if (window.korvalo && korvalo.paint) {
    korvalo.paint(UTF8ToString(where), HEAPU8.subarray(rgba, rgba + width * height * 4), width, height);
  }
});
// The rows `top` to `top + h` of a picture `width` pixels wide, from column `left` on.
EM_JS(void, kvl_paint_area, (const char* where, const std::uint32_t* rgba, int width, int left,
                             int top, int w, int h), {
  if (window.korvalo && korvalo.paintArea) {
    korvalo.paintArea(UTF8ToString(where), HEAPU8, rgba, width, left, top, w, h);
  }
});
// clang-format on

// Rows of the window are sent to the page in bands of this height.
constexpr int kBandRows = 16;

}  // namespace

void ToRgba(const PixelImage& image, std::vector<std::uint32_t>& rgba) {
  rgba.resize(image.pixels.size());
  for (std::size_t i = 0; i < rgba.size(); ++i) {
    const Argb p = image.pixels[i];
    // Little-endian words: red in the lowest byte, alpha always full.
    rgba[i] = 0xFF000000u | ((p >> 16) & 0xFFu) | (p & 0xFF00u) | ((p & 0xFFu) << 16);
  }
}

void ShowPicture(const char* where, const PixelImage& image, std::vector<std::uint32_t>& rgba) {
  ToRgba(image, rgba);
  kvl_paint(where, rgba.data(), image.width, image.height);
}

void ChangedPicture::Show(const PixelImage& image) {
  ToRgba(image, rgba_);
  if (onPage_.size() != rgba_.size()) {
    kvl_paint(where_, rgba_.data(), image.width, image.height);
    onPage_ = rgba_;
    return;
  }
  const int width = image.width;
  const auto at = [width](int row, int col) {
    return static_cast<std::size_t>(row) * static_cast<std::size_t>(width) +
           static_cast<std::size_t>(col);
  };
  for (int top = 0; top < image.height; top += kBandRows) {
    const int bottom = std::min(image.height, top + kBandRows);
    int left = width;
    int right = 0;
    for (int row = top; row < bottom; ++row) {
      for (int col = 0; col < left; ++col) {
        if (rgba_[at(row, col)] != onPage_[at(row, col)]) {
          left = col;
          break;
        }
      }
      for (int col = width - 1; col >= std::max(left, right); --col) {
        if (rgba_[at(row, col)] != onPage_[at(row, col)]) {
          right = col + 1;
          break;
        }
      }
    }
    if (left >= right) continue;
    kvl_paint_area(where_, rgba_.data(), width, left, top, right - left, bottom - top);
    for (int row = top; row < bottom; ++row) {
      std::copy(rgba_.begin() + static_cast<std::ptrdiff_t>(at(row, left)),
                rgba_.begin() + static_cast<std::ptrdiff_t>(at(row, right)),
                onPage_.begin() + static_cast<std::ptrdiff_t>(at(row, left)));
    }
  }
}

ControlsPicture::ControlsPicture(const PixelCanvas& painter, const char* where, int width,
                                 int height)
    : painter_(painter), where_(where), image_(width, height, kOpaque) {}

void ControlsPicture::Show(const std::vector<const TControl*>& controls) {
  Fill(image_, image_.Bounds(), kOpaque);
  painter_.PaintControls(image_, controls);
  ShowPicture(where_, image_, rgba_);
}

}  // namespace korvalo
