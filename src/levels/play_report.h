// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

#include "levels/replay_game.h"

namespace korvalo::levels {

// "won", "game over", "left the window", "until tick" (or "running").
std::string EndName(PlayEnd end);

// The end of a replay as one JSON object on one line, keys always in the same order.
std::string PlayResultJson(const PlayResult& result);

// The end of a replay for a person, a few lines.
std::string PlayResultText(const std::string& level, const PlayResult& result);

}  // namespace korvalo::levels
