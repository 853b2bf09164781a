// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <vector>

#include "paint/pixels.h"
#include "platform/controls.h"

namespace korvalo {

// A rectangle shape (the walls, the blocks): it covers every pixel of its bounds, and a surface
// can fill it straight, without a painter.
bool IsPlainRectangle(const TControl& control);

// The graphic controls that show in an area of the window, in painting order, for a repaint of
// that area: the visible ones that reach into it, from the topmost plain rectangle that covers it
// all on, since what lies below that one cannot show (a wall being mended under a sprite covers
// its own area). Kept between repaints to spare the allocation.
struct ControlsInArea {
  std::vector<const TControl*> controls;
  bool covered = false;  // a plain rectangle covers the whole area: no ground shows
  int notPlain = 0;      // how many of them are not plain rectangles

  void Find(const std::vector<const TControl*>& graphicControls, const Area& area);
};

}  // namespace korvalo
