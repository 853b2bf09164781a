// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <vector>

#include "paint/pixels.h"

namespace korvalo {

class PixelCanvas;
class TControl;

// Puts a picture on one of the page's canvases: "screen" (the main window), "console" (the cheat
// console's labels) or "final" (the final result box). `rgba` is kept by the caller between
// pictures to spare the allocation.
void ShowPicture(const char* where, const PixelImage& image, std::vector<std::uint32_t>& rgba);

// A picture shown again and again on the same canvas (the main window after every batch of
// events): after the first time only the areas that changed go to the page. Copying the whole
// picture into the page costs more than all the rest of a frame. When anything else was put on
// the canvas meanwhile (a replay's end), the whole picture goes again.
class ChangedPicture {
 public:
  // `where` is a name that lasts as long as the program (a literal): the page keeps it by its
  // address.
  explicit ChangedPicture(const char* where);

  void Show(const PixelImage& image, const std::vector<Area>& changed);

 private:
  const char* where_;
  const unsigned long& wholeOnCanvas_;  // whole pictures put on the canvas so far, by anyone
  std::vector<std::uint32_t> rgba_;     // what the page's canvas shows
  unsigned long wholeShown_ = 0;        // of them, when this one last showed
};

// The picture of a window beside the main one (the cheat console's labels, the final result's
// labels and digits): its visible controls painted on black with the main window's art and fonts,
// put on the page's canvas of that name.
class ControlsPicture {
 public:
  ControlsPicture(const PixelCanvas& painter, const char* where, int width, int height);

  void Show(const std::vector<const TControl*>& controls);

 private:
  const PixelCanvas& painter_;
  const char* where_;
  int width_, height_;
  PixelImage image_;  // made when the window is first shown: most games never show it
  std::vector<std::uint32_t> rgba_;
};

}  // namespace korvalo
