// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "paint/pixel_canvas.h"

namespace korvalo {

// Texts painted by the browser's own canvas in the page's fonts, without smoothing: a pixel is
// the text's colour where the glyph covers at least half of it.
class WebTextPainter : public TextPainter {
 public:
  void PaintText(PixelImage& image, const Area& at, const Area& clip, const TFont& font,
                 TAlignment alignment, bool centredVertically, const std::string& text) override;
};

}  // namespace korvalo
