// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>
#include <string>

namespace korvalo {

// Plays a wave file to its end before it returns, as the desktop's sound does: the page's Web
// Audio plays it, and the game sleeps meanwhile. A page that may not play sound yet (browsers
// allow it only after the player's first key or click) waits the sound's length in silence
// instead, so the intro keeps its beat and never hangs.
class WebSound {
 public:
  // False when the file cannot be read as a sound; nothing is waited for then.
  bool PlaySync(const std::string& path);

  // Runs with true before the sleep and with false after it: the game's timers and keys wait
  // while a sound plays, as they do on the desktop.
  std::function<void(bool)> whileWaiting;
};

}  // namespace korvalo
