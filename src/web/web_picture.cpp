// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "web/web_picture.h"

#include <emscripten.h>

#include "paint/pixel_canvas.h"

namespace korvalo {

namespace {

// clang-format off
EM_JS(void, kvl_paint, (const char* where, const std::uint32_t* rgba, int width, int height), {
  if (window.korvalo && korvalo.paint) {
    korvalo.paint(UTF8ToString(where), HEAPU8.subarray(rgba, rgba + width * height * 4), width, height);
  }
});
// clang-format on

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

ControlsPicture::ControlsPicture(const PixelCanvas& painter, const char* where, int width,
                                 int height)
    : painter_(painter), where_(where), image_(width, height, kOpaque) {}

void ControlsPicture::Show(const std::vector<const TControl*>& controls) {
  Fill(image_, image_.Bounds(), kOpaque);
  painter_.PaintControls(image_, controls);
  ShowPicture(where_, image_, rgba_);
}

}  // namespace korvalo
