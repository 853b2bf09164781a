// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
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

  // The mask of a text in its box, drawn by the page; kept once the page's typeface has come,
  // as until then the browser draws with a stand-in.
  const Mask& MaskOf(const std::string& face, int width, int height, int align, bool centred,
                     const std::string& text);

  std::unordered_map<std::string, Mask> masks_;
  Mask drawn_;
  std::vector<std::uint8_t> rgba_;
};

}  // namespace korvalo
