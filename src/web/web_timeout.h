// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace korvalo {

// A timeout of the page whose callback may sleep inside the game (in the intro's bell, the
// high-score table's lock, a box). The game wakes from such a sleep in the exported function the
// page entered it through: every timeout enters through kvl_timeout, one door of the game's own,
// rather than through emscripten's table call (dynCall_vi), which is an export only as long as
// emscripten builds its timeouts that way.
using TimeoutCallback = void (*)(void*);
// As emscripten_set_timeout: `callback(data)` after `ms` milliseconds.
long SetTimeout(TimeoutCallback callback, double ms, void* data);
void ClearTimeout(long id);

}  // namespace korvalo

extern "C" {
// Runs a timeout's callback; called by the page only.
void kvl_timeout(korvalo::TimeoutCallback callback, void* data);
}
