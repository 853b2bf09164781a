// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <compare>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "paint/pixel_canvas.h"

namespace korvalo {

// Texts painted by the browser's own canvas in the page's fonts, without smoothing: a pixel is
// the text's colour where the glyph covers at least half of it. The strip's labels are painted
// into every frame, so the browser draws each text once and the game keeps which pixels it
// covers; a frame then paints its texts without a call into the page.
class WebTextPainter : public TextPainter {
 public:
  void PaintText(PixelImage& image, const Area& at, const Area& clip, const TFont& font,
                 TAlignment alignment, bool centredVertically, const std::string& text) override;

 private:
  // The pixels a text covers in its box, row by row, 1 where the glyphs cover it.
  using Mask = std::vector<std::uint8_t>;
  // What a text's mask depends on: its font, its box and where it lies in it, its letters.
  struct MaskKey {
    FontFace face;
    int pixelHeight;
    bool bold;
    TAlignment alignment;
    bool centredVertically;
    int width, height;
    std::string text;
    bool operator<(const MaskKey& o) const {
      return std::tie(face, pixelHeight, bold, alignment, centredVertically, width, height, text) <
             std::tie(o.face, o.pixelHeight, o.bold, o.alignment, o.centredVertically, o.width,
                      o.height, o.text);
    }
  };

  // The mask of a text in its box, drawn by the page; kept once the page's typeface has come,
  // as until then the browser draws with a stand-in.
  const Mask& MaskOf(MaskKey key);

  std::map<MaskKey, Mask> masks_;
  Mask drawn_;
  std::vector<std::uint8_t> rgba_;
};

}  // namespace korvalo
