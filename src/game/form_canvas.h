// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/canvas.h"

namespace korvalo {

class TForm1;

// A canvas that paints the controls of one main window: each host's surface, told which window
// it shows before that window is created, so it paints from the first call on.
class FormCanvas : public Canvas {
 public:
  virtual void Attach(const TForm1& form) = 0;
};

}  // namespace korvalo
