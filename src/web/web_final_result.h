// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "web/web_picture.h"

namespace korvalo {

class Host;
class PixelCanvas;
class TForm3;

// The borderless black box after the tenth level, not modal, above the game in the middle of the
// page: "Gewonnen", "Punkte:" and the final points on its digits, painted as on the desktop.
class WebFinalResult {
 public:
  WebFinalResult(TForm3& dialog, Host& host, const PixelCanvas& painter);

  void Show();

 private:
  void Paint();

  TForm3& dialog_;
  Host& host_;
  ControlsPicture picture_;
};

}  // namespace korvalo
