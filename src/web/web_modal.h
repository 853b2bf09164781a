// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>
#include <optional>
#include <string>

namespace korvalo {

// A modal box of the page, synchronous to the game as on the desktop: the game's call waits here,
// its stack held, until the player answers, while the page goes on: the browser's timers still
// wake the game's other timers and its events still reach the game, as in a desktop box's own
// event loop. A box opened meanwhile lies on top and is answered first; so may the intro's bell
// (web_sound.h) and the wait for the high-score table's lock (web_settings_store.h), and each
// wait wakes with its own stack (kvlWait in page_calls.js). A wait wakes in the exported function
// the page entered the game through; the browser's timeouts enter through kvl_timeout
// (web_timeout.h).
//
// `kind` names the box ("message", "error", "yesno", "input", "console"). The answer is the text
// the page gives ("" for OK, "yes" or "no", the typed name); none when the box was cancelled or
// closed.
std::optional<std::string> AwaitPage(const char* kind, const std::string& caption,
                                     const std::string& text, const std::string& preset = {});

// Runs `hook` just before each box makes the game wait, for as long as `owner` (the running game)
// lasts: a tick that opens a box must leave the wake-up of the other timers armed.
void BeforeEachBox(const void* owner, std::function<void()> hook);
// `owner` is gone: its hook runs no more. A hook set since by another owner stays.
void NoBoxHookOf(const void* owner);

}  // namespace korvalo
