// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string>

#include "levels/replay_game.h"
#include "paint/pixels.h"

namespace korvalo {
class TextPainter;
}  // namespace korvalo

namespace korvalo::levels {

struct PlayOptions {
  std::optional<std::int32_t> untilTick;  // the last tick that runs; default: last key + 600
  bool paint = true;                      // paint on the real surface
  bool image = false;                     // keep the screen of the end
  TextPainter* text = nullptr;            // the labels' letters on it; left out without one
};

// A replay's end and, when asked for, the window as the player saw it there.
struct PlayedGame : PlayResult {
  PixelImage image;
};

// Plays `script` on `level` from the start until the level is won, the game is over, the player
// has left the window or the last tick has run. Throws LevelError.
PlayedGame Play(const std::string& level, const KeyScript& script, const PlayOptions& options);

}  // namespace korvalo::levels
