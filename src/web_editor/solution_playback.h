// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "levels/key_script.h"
#include "levels/replay_game.h"
#include "paint/pixel_canvas.h"

namespace korvalo::web_editor {

// A solution played on the real game, one tick at a time as the page's timer asks, each frame
// painted as the game paints it: what "Lösen" shows once it has found the keys.
class SolutionPlayback {
 public:
  // Throws levels::LevelError when the level cannot be laid out.
  SolutionPlayback(const std::string& level, levels::KeyScript script);

  // Runs the next tick with the keys due at it and paints it; false once the game has ended or
  // the keys have long run out.
  bool Step();
  const std::vector<std::uint8_t>& Picture() const { return picture_; }

 private:
  PixelCanvas canvas_;  // before the game, which paints on it from its start
  levels::ReplayGame game_;
  levels::KeyScript script_;
  std::size_t next_ = 0;
  std::vector<std::uint8_t> picture_;
};

}  // namespace korvalo::web_editor
