// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A page out of sight (another tab, a minimised window) gets its timers slowed by the browser, so
// the game would no longer keep its own time: a level that runs is paused there as the key P
// pauses it, and waits for P when the page comes back.

import {Module, page} from "./game.js";
import {gameHasKeys} from "./page.js";

document.addEventListener("visibilitychange", function () {
  if (document.visibilityState !== "hidden" || !page.ready || !gameHasKeys()) return;
  Module._kvl_page_hidden();
});
