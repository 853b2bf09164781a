// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <tuple>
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
  // What a text's mask depends on: its font, its box and where it lies in it, its letters. The
  // kept keys own their letters; a frame asks with a view on the caption, which it paints every
  // time, without copying it.
  template <typename Text>
  struct MaskKeyOf {
    FontFace face;
    int pixelHeight;
    bool bold;
    TAlignment alignment;
    bool centredVertically;
    int width, height;
    Text text;
    auto Tied() const {
      return std::make_tuple(face, pixelHeight, bold, alignment, centredVertically, width, height,
                             std::string_view(text));
    }
  };
  struct MaskOrder {
    using is_transparent = void;
    template <typename A, typename B>
    bool operator()(const A& a, const B& b) const {
      return a.Tied() < b.Tied();
    }
  };
  using MaskKey = MaskKeyOf<std::string>;

  // The mask of `text` in its box, drawn by the page; kept once the page's typeface has come,
  // as until then the browser draws with a stand-in.
  const Mask& MaskOf(const MaskKeyOf<std::string_view>& key, const std::string& text);

  std::map<MaskKey, Mask, MaskOrder> masks_;
  Mask drawn_;
  std::vector<std::uint8_t> rgba_;
};

}  // namespace korvalo
