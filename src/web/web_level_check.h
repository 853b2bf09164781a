// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <vector>

namespace korvalo {

class Host;

// A box the game shows: a message box, or the error box of the event dispatch boundary.
struct GameBox {
  bool error = false;
  std::string text;
};

// The boxes a game started as `korvalo2 T FILE` shows before it plays that level: none when the
// game can lay it out, else the message for a file it cannot read and the error box for the
// line its loader stops on, as the game itself would show them. Found by the game's own start on
// a game without a window, so the page can turn a level down before the running game is replaced.
std::vector<GameBox> BoxesOfLevel(const std::string& path);

// Shows such boxes, one after the other.
void ShowBoxes(Host& host, const std::vector<GameBox>& boxes);

}  // namespace korvalo
