// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "web_editor/solution_playback.h"

#include <utility>

#include "web_editor/level_picture.h"

namespace korvalo::web_editor {

// The script is moved in, and next_ starts at 0 as the cursor that carries the script position
// from one Step() to the next.
SolutionPlayback::SolutionPlayback(const std::string& level, levels::KeyScript script)
    : game_(level, &canvas_), script_(std::move(script)) {}

bool SolutionPlayback::Step() {
  const std::int32_t tick = levels::StepWithScript(game_, script_, next_);
  ShowWindow(canvas_, picture_);
  // The frame is copied before this test, so the tick that ends the game is still shown although
  // the call gives false.
  return game_.End() == levels::PlayEnd::Running &&
         tick <= script_.LastTick() + levels::kTicksAfterLastKey;
}

}  // namespace korvalo::web_editor
