// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/color.h"
#include "platform/controls.h"
#include "platform/rect.h"

namespace korvalo {

// The image lists of the main window: the player and enemy (15 x 15), the crocodile
// (24 x 83, two frames) and the snake (10 x 50, three frames).
enum class ImageList { Figures = 1, Crocodile = 2, Snake = 3 };

// The main window's own surface. Sprites are painted straight onto it and remembered by nothing;
// a refresh repaints from the controls and so wipes the sprites in its area.
class Canvas : public ControlObserver {
 public:
  // Fills the rectangle [Left, Left + Width) x [Top, Top + Height) with a colour.
  virtual void FillRect(const Rect& r, TColor color) = 0;
  // Draws one frame of an image list through its mask, its top-left corner at (x, y).
  virtual void DrawFrame(ImageList list, int frame, int x, int y) = 0;
  // Repaints the control's rectangle at once from the controls; nothing if it is hidden.
  virtual void Refresh(const TControl& control) = 0;
  // Repaints the whole window at once.
  virtual void RefreshWindow() = 0;
};

}  // namespace korvalo
