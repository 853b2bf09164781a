// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace korvalo {

// A timeout of the page whose callback may sleep inside the game (in the intro's bell, the
// high-score table's lock, a box). The browser can only put the game to sleep, and wake it again,
// when the game was entered through one of its exported functions; emscripten's own timeouts call
// straight into the game, so every timeout goes through kvl_timeout instead.
using TimeoutCallback = void (*)(void*);
// As emscripten_set_timeout: `callback(data)` after `ms` milliseconds.
long SetTimeout(TimeoutCallback callback, double ms, void* data);
void ClearTimeout(long id);

}  // namespace korvalo

extern "C" {
// Runs a timeout's callback; called by the page only.
void kvl_timeout(korvalo::TimeoutCallback callback, void* data);
}
