// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "paint/pixel_canvas.h"

namespace korvalo {

// The labels' and panels' text drawn by Qt straight into the game's plain pixels, in the layout's
// fonts (render/fonts.h) without smoothing, as the desktop has always shown it.
class QtTextPainter : public TextPainter {
 public:
  void PaintText(PixelImage& image, const Area& at, const Area& clip, const TFont& font,
                 TAlignment alignment, bool centredVertically, const std::string& text) override;
};

}  // namespace korvalo
