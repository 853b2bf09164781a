// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "web/web_text.h"

#include <emscripten.h>

namespace korvalo {

namespace {

// clang-format off
EM_JS(void, kvl_paint_text, (Argb* pixels, int width, int left, int top, int w, int h,
                             int clipLeft, int clipTop, int clipRight, int clipBottom,
                             const char* family, int size, int bold, int align, int centred,
                             Argb colour, const char* text), {
  if (w <= 0 || h <= 0) return;
  // The strip's labels are painted into every frame: each text is drawn by the browser once, and
  // its pixels are kept.
  const caption = UTF8ToString(text);
  const face = (bold ? "bold " : "") + size + "px " + UTF8ToString(family);
  const key = [face, align, centred, w, h, caption].join("\u0000");
  const masks = Module.kvlTextMasks || (Module.kvlTextMasks = new Map());
  let mask = masks.get(key);
  if (!mask) {
    const canvas = Module.kvlTextCanvas || (Module.kvlTextCanvas = document.createElement("canvas"));
    canvas.width = w;
    canvas.height = h;
    const g = canvas.getContext("2d", {willReadFrequently: true});
    g.clearRect(0, 0, w, h);
    g.font = face;
    g.fillStyle = "#fff";
    const metrics = g.measureText(caption);
    let x = 0;
    if (align === 1) x = Math.floor((w - metrics.width) / 2);
    if (align === 2) x = w - Math.ceil(metrics.width);
    let y = 0;
    g.textBaseline = "top";
    if (centred) {
      g.textBaseline = "middle";
      y = Math.floor(h / 2);
    }
    g.fillText(caption, x, y);
    const data = g.getImageData(0, 0, w, h).data;
    mask = new Uint8Array(w * h);
    for (let i = 0; i < mask.length; ++i) mask[i] = data[i * 4 + 3] >= 128 ? 1 : 0;
    // Kept only once the typeface has come: until then the browser draws with a stand-in.
    if (document.fonts.check(face, caption)) {
      // A player's names in the high-score view change now and then; the cache stays small.
      if (masks.size > 256) masks.clear();
      masks.set(key, mask);
    }
  }
  const heap = HEAPU32;
  const base = pixels >> 2;
  for (let row = Math.max(top, clipTop); row < Math.min(top + h, clipBottom); ++row) {
    for (let col = Math.max(left, clipLeft); col < Math.min(left + w, clipRight); ++col) {
      if (mask[(row - top) * w + (col - left)]) heap[base + row * width + col] = colour;
    }
  }
});
// clang-format on

const char* FamilyOf(FontFace face) {
  switch (face) {
    case FontFace::MSSansSerif:
      return "'Liberation Sans', Arial, sans-serif";
    case FontFace::Tahoma:
      return "Tahoma, 'DejaVu Sans', sans-serif";
    case FontFace::TimesNewRoman:
      return "'Liberation Serif', 'Times New Roman', serif";
  }
  return "sans-serif";
}

int AlignOf(TAlignment alignment) {
  switch (alignment) {
    case TAlignment::LeftJustify:
      break;
    case TAlignment::Center:
      return 1;
    case TAlignment::RightJustify:
      return 2;
  }
  return 0;
}

}  // namespace

void WebTextPainter::PaintText(PixelImage& image, const Area& at, const Area& clip,
                               const TFont& font, TAlignment alignment, bool centredVertically,
                               const std::string& text) {
  const Area on = clip & image.Bounds();
  if (on.Empty()) return;
  kvl_paint_text(image.pixels.data(), image.width, at.left, at.top, at.Width(), at.Height(),
                 on.left, on.top, on.right, on.bottom, FamilyOf(font.face), font.pixelHeight,
                 font.bold ? 1 : 0, AlignOf(alignment), centredVertically ? 1 : 0,
                 ToArgb(font.color), text.c_str());
}

}  // namespace korvalo
