// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <vector>

#include "paint/pixels.h"

namespace korvalo {

// A picture as the page's canvas takes it: bytes red, green, blue, alpha.
void ToRgba(const PixelImage& image, std::vector<std::uint32_t>& rgba);

// Puts a picture on one of the page's canvases: "screen" (the main window), "console" (the cheat
// console's labels) or "final" (the final result box). `rgba` is kept by the caller between
// pictures to spare the allocation.
void ShowPicture(const char* where, const PixelImage& image, std::vector<std::uint32_t>& rgba);

}  // namespace korvalo
