// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <vector>

#include "game/form1.h"

namespace korvalo::levels {

// A value line on which the game's loader stops with a conversion error.
struct LoadStop {
  int line;             // counted from 0
  std::string text;     // the line as the loader sees it
  std::string message;  // the error the player would see
};

// Every line on which the loader would stop, in the order it reads them: the first is the one
// the game stops on, each later one the next it would reach once the earlier ones were mended.
// Found by running the game's own loader over the lines on `form`, which is left laid out with
// every stop read as 0.
std::vector<LoadStop> FindLoadStops(TForm1& form, const std::vector<std::string>& lines);

}  // namespace korvalo::levels
