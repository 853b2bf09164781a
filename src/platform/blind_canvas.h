// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/canvas.h"

namespace korvalo {

// A canvas that paints nothing: for running the game where only its state counts (layout checks,
// replays that need no picture, games in a test's child process).
class BlindCanvas : public Canvas {
 public:
  void FillRect(const Rect&, TColor) override {}
  void DrawFrame(ImageList, int, int, int) override {}
  void Refresh(const TControl&) override {}
  void RefreshWindow() override {}
  void ControlChanged(const TControl&, const Rect&) override {}
};

}  // namespace korvalo
