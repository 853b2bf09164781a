// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "levels/replay.h"

#include "render/surface.h"
#include "render/window_composer.h"

namespace korvalo::levels {

PlayedGame Play(const std::string& level, const KeyScript& script, const PlayOptions& options) {
  std::optional<Surface> surface;
  if (options.paint || options.image) surface.emplace();
  ReplayGame game(level, surface ? &*surface : nullptr, script.phases);

  PlayedGame result{PlayScript(game, script, options.untilTick), {}};
  if (options.image) result.image = ComposeWindowImage(game.Form(), *surface);
  return result;
}

}  // namespace korvalo::levels
