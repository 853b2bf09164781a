// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "web_editor/solution_playback.h"

#include <utility>

#include "web_editor/level_picture.h"

namespace korvalo::web_editor {

SolutionPlayback::SolutionPlayback(const std::string& level, levels::KeyScript script)
    : game_(level, &canvas_), script_(std::move(script)) {}

bool SolutionPlayback::Step() {
  const std::int32_t tick = game_.Tick() + 1;
  std::vector<std::uint16_t> keys;
  for (; next_ < script_.keys.size() && script_.keys[next_].tick <= tick; ++next_) {
    keys.push_back(script_.keys[next_].key);
  }
  game_.Step(keys);
  ShowWindow(canvas_, picture_);
  return game_.End() == levels::PlayEnd::Running &&
         tick <= script_.LastTick() + levels::kTicksAfterLastKey;
}

}  // namespace korvalo::web_editor
