// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "web/web_text.h"

#include "web/page_calls.h"

#include <algorithm>

namespace korvalo {

namespace {

// Paints a text by laying its colour over a mask of covered pixels. PaintText asks MaskOf for the
// mask of the text's whole box, and MaskOf calls into the page only when masks_ holds none for
// that key. The colour is no part of the key, so the same text in two colours shares one mask.
// rgba_ and drawn_ are working buffers that the next drawing overwrites.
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

// The numbers go to kvl_draw_text as they are: 0 left, 1 centre, 2 right.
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

// A player's names in the high-score view change now and then: the kept masks stay few.
constexpr std::size_t kMostMasksKept = 256;

}  // namespace

// The reference holds only until the next call, which may overwrite drawn_ or clear masks_.
const WebTextPainter::Mask& WebTextPainter::MaskOf(const MaskKeyOf<std::string_view>& key,
                                                   const std::string& text) {
  if (const auto kept = masks_.find(key); kept != masks_.end()) return kept->second;

  const std::string face = std::string(key.bold ? "bold " : "") + std::to_string(key.pixelHeight) +
                           "px " + FamilyOf(key.face);
  const std::size_t pixels =
      static_cast<std::size_t>(key.width) * static_cast<std::size_t>(key.height);
  rgba_.resize(pixels * 4);
  const bool faceCame =
      kvl_draw_text(face.c_str(), key.width, key.height, AlignOf(key.alignment),
                    key.centredVertically ? 1 : 0, text.c_str(), rgba_.data()) != 0;
  drawn_.resize(pixels);
  // The fourth byte of each pixel is its alpha: 128 counts as covered, 127 does not.
  for (std::size_t i = 0; i < pixels; ++i) drawn_[i] = rgba_[i * 4 + 3] >= 128 ? 1 : 0;
  if (!faceCame) return drawn_;
  if (masks_.size() >= kMostMasksKept) masks_.clear();
  const MaskKey kept{key.face,  key.pixelHeight, key.bold, key.alignment, key.centredVertically,
                     key.width, key.height,      text};
  return masks_.emplace(kept, drawn_).first->second;
}

void WebTextPainter::PaintText(PixelImage& image, const Area& at, const Area& clip,
                               const TFont& font, TAlignment alignment, bool centredVertically,
                               const std::string& text) {
  const Area on = clip & image.Bounds() & at;
  if (on.Empty()) return;
  const int width = at.Width();
  const Mask& mask = MaskOf({font.face, font.pixelHeight, font.bold, alignment, centredVertically,
                             width, at.Height(), std::string_view(text)},
                            text);
  const Argb colour = ToArgb(font.color);
  for (int y = on.top; y < on.bottom; ++y) {
    // The mask spans the unclipped box, so its rows and columns count from `at`, not from `on`:
    // with at.left 10, on.left 14 and width 50, row 2 starts at 100 and its first painted pixel is
    // read at 104.
    const std::uint8_t* covered =
        mask.data() + static_cast<std::size_t>(y - at.top) * static_cast<std::size_t>(width);
    Argb* row = &image.At(on.left, y);
    for (int x = on.left; x < on.right; ++x) {
      if (covered[x - at.left]) row[x - on.left] = colour;
    }
  }
}

}  // namespace korvalo
