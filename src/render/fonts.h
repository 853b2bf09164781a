// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>

#include "platform/controls.h"

namespace korvalo {

// Registers the stand-ins for the layout's typefaces: Tahoma from Wine's fonts where present,
// "MS Sans Serif" as Liberation Sans. Call once before any text is painted.
void InstallFontStandIns();

// The font to paint a control's text with: the layout's family (or its stand-in) at the
// character height in pixels, without smoothing, as the original screens showed it.
QFont FontFor(const TFont& font);

}  // namespace korvalo
