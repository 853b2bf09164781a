// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "levels/replay.h"

#include "paint/pixel_canvas.h"

namespace korvalo::levels {

// Plays a key script to its end on a fresh game, painting only when asked, and returns the result
// with an optional final picture.
PlayedGame Play(const std::string& level, const KeyScript& script, const PlayOptions& options) {
  std::optional<PixelCanvas> canvas;
  if (options.paint || options.image) canvas.emplace(options.text);
  ReplayGame game(level, canvas ? &*canvas : nullptr, script.phases);

  PlayedGame result{PlayScript(game, script, options.untilTick), {}};
  // The canvas exists even with `paint` off, since `image` alone creates it.
  if (options.image) canvas->Compose(result.image);
  return result;
}

}  // namespace korvalo::levels
