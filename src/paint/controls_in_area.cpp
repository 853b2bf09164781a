// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "paint/controls_in_area.h"

#include <algorithm>
#include <cstdint>

namespace korvalo {

bool IsPlainRectangle(const TControl& control) {
  return control.Kind() == ControlKind::Shape &&
         static_cast<const TShape&>(control).Shape() == ShapeFigure::Rectangle;
}

void ControlsInArea::Find(const std::vector<const TControl*>& graphicControls, const Area& area) {
  controls.clear();
  covered = false;
  notPlain = 0;
  for (const TControl* c : graphicControls) {
    if (!c->Visible()) continue;
    // Graphic controls lie on the window itself. Worked in 64 bits on the game's own rectangle:
    // a repaint asks this of every control, and it costs more than most repaints paint.
    const Rect& r = c->Bounds();
    const std::int64_t left = r.Left, top = r.Top;
    const std::int64_t right = left + std::max(r.Width, 0), bottom = top + std::max(r.Height, 0);
    if (left >= right || top >= bottom || left >= area.right || right <= area.left ||
        top >= area.bottom || bottom <= area.top) {
      continue;
    }
    const bool plain = IsPlainRectangle(*c);
    if (plain && left <= area.left && right >= area.right && top <= area.top &&
        bottom >= area.bottom) {
      controls.clear();
      covered = true;
      notPlain = 0;
    }
    controls.push_back(c);
    notPlain += plain ? 0 : 1;
  }
}

}  // namespace korvalo
