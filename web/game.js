// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The compiled game as the page's scripts reach it. `Module` is the object the game is made on
// (main.js hands it to the game's script): the game's exported functions (Module._kvl_key, ...)
// and its files (Module.FS) land on it once the game has loaded. It is the page's one global,
// begun by index.html, which starts compiling the game's code before any script of the page has
// come; so tests and measurements find the game there too.
//
// `page` is Module.page: what the game calls on the page (src/web/page_calls.js reaches the page
// only through it; main.js fills it in, files.js sets tableLoaded while a table loads), and what
// the page tells about itself, read by the game (soundOff, facesLoaded) and by the page's tests
// (frames, ready, closed, openedLevel).
import {withBytes, withText} from "./wasm-memory.js";

export const Module = window.Module || (window.Module = {});

export const page = Module.page = {
  frames: 0,
  ready: false,
  started: false,
  closed: false,
  soundOff: false,
  facesLoaded: false,
  openedLevel: null,
};

// The numbers the game keeps for the page (its windows' layouts, its menus' kinds of entry, its
// key codes), told once as it starts: each script takes those it lays out or passes keys by.
const learners = [];
export function whenTold(learn) { learners.push(learn); }
export function told(numbers) {
  for (const learn of learners) learn(numbers);
}

// Calls the game with a text, or bytes, in memory the page owns until the call is over.
export const callWithText = (fn, text) => withText(Module, text, fn);
export const callWithBytes = (fn, bytes) => withBytes(Module, bytes, fn);
