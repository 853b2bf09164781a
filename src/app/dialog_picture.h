// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <vector>

class QWidget;

namespace korvalo {

class PixelCanvas;
class TControl;

// Paints a window beside the main one from its paint event: black, and its visible controls in
// their order, in the main window's art and fonts.
void PaintDialogControls(QWidget& window, const PixelCanvas& canvas,
                         const std::vector<const TControl*>& controls);

}  // namespace korvalo
