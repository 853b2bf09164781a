// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The page around the game: shows its pictures on the canvases, passes the game's keys on without
// letting the page scroll, and starts the game as its address asks: "?T=lev3.kvl" starts that
// level in test mode, as `korvalo2 T lev3.kvl`, and "#level=CODE" the level of a link, as a
// level file opened from the page. When the game ends ("Beenden", or the player
// left the window) the page says so and offers a new start.

import {gameStarting} from "./bar.js";
import {Module, callWithText, page, whenTold} from "./game.js";
import {menus} from "./menus.js";
import {view} from "./view.js";

const screen = document.getElementById("screen");
const context = screen.getContext("2d");

// The keys the game reads (the cursor keys, Home, PgUp, End, PgDn, P, C, F5, F11), as it tells
// them.
let gameKeys = new Set();
let F11 = null;
whenTold(function (numbers) {
  gameKeys = new Set(numbers.keys.game);
  F11 = numbers.keys.fullScreen;
});
// The page's canvases by name: the game's window, and those of the windows around it
// ("console", "final", added by windows.js).
export const canvases = {screen: context};

// A whole picture from the game for one of the page's canvases: `heap` from byte `at` on holds
// its rows, four bytes a pixel. The canvas copies it straight from the game's memory.
export function paint(where, heap, at, w, h) {
  const target = canvases[where];
  if (!target) return;
  target.putImageData(new ImageData(new Uint8ClampedArray(heap.buffer, at, w * h * 4), w, h), 0, 0);
  if (where === "screen") page.frames++;
}

// The part of a picture that changed, out of the whole picture in the game's memory: `heap`
// from byte `at` on holds rows of `rowWidth` pixels, four bytes each. The canvas takes the part
// straight from there: a view on the game's memory, no copy, kept while the memory stays.
let whole = null;
export function paintArea(where, heap, at, rowWidth, x, y, w, h) {
  const target = canvases[where];
  if (!target) return;
  const height = target.canvas.height;
  if (!whole || whole.data.buffer !== heap.buffer || whole.data.byteOffset !== at ||
      whole.width !== rowWidth || whole.height !== height) {
    whole = new ImageData(new Uint8ClampedArray(heap.buffer, at, rowWidth * height * 4),
                          rowWidth, height);
  }
  target.putImageData(whole, 0, 0, x, y, w, h);
  if (where === "screen") page.frames++;
}

// A box or menu of the page has the keys now, or the game has ended: the game hears none.
export function gameHasKeys() {
  if (page.closed || !page.started) return false;
  if (document.querySelector("dialog[open].modal")) return false;
  if (menus.isOpen()) return false;
  const focus = document.activeElement;
  return !(focus && focus.closest && focus.closest("dialog"));
}

export function sendKey(code) {
  if (gameHasKeys()) Module._kvl_key(code);
}

export function ended() {
  page.closed = true;
  document.body.classList.add("ended");
  for (const dialog of document.querySelectorAll("dialog[open]")) {
    if (!dialog.classList.contains("modal")) dialog.close();
  }
  const again = document.getElementById("again");
  if (again) again.focus();
}

const again = document.getElementById("again");
if (again) again.addEventListener("click", function () { window.location.reload(); });

window.addEventListener("keydown", function (event) {
  if (!gameKeys.has(event.keyCode) || event.ctrlKey || event.altKey || event.metaKey) return;
  if (!gameHasKeys()) return;
  event.preventDefault();
  Module._kvl_key(event.keyCode);
  // As on the desktop the game hears F11 first (it stops the player), then the view changes.
  if (event.keyCode === F11 && !event.repeat) view.toggleFullScreen();
});

function argumentsOf(query) {
  const test = query.get("T");
  return test ? "T\n" + test : "";
}

// Replays a key script in virtual time and gives the end as `kvl play --json` does.
export function replay(level, script) {
  return JSON.parse(Module.ccall("kvl_replay", "string", ["string", "string"], [level, script]));
}

// Starts the game with the command line's arguments, one a line.
export function start(args) {
  page.started = true;
  gameStarting(args);
  screen.focus();
  callWithText(Module._kvl_start, args);
}

// The game has loaded: it starts unless the address says not to.
export function gameLoaded() {
  page.ready = true;
  const query = new URLSearchParams(window.location.search);
  if (query.get("start") === "no") return;
  // The labels' typefaces first, so the first frame already shows them.
  const faces = ["19px 'Liberation Sans'", "bold 19px 'Liberation Sans'", "19px 'Liberation Serif'"];
  Promise.all(faces.map(function (face) { return document.fonts.load(face); }))
    .then(function (found) {
      page.facesLoaded = found.every(function (list) { return list.length > 0; });
    }, function () {})
    .then(function () {
      if (linkInAddress() && linkOpener) {
        linkOpener(window.location.hash);
      } else {
        start(argumentsOf(query));
      }
    });
}

// Who plays a level link (files.js, which opens the player's files).
let linkOpener = null;
export function openLinksWith(open) { linkOpener = open; }

function linkInAddress() {
  return window.location.hash.startsWith("#level=");
}

// A link pasted into the address bar of the open page.
window.addEventListener("hashchange", function () {
  if (page.ready && linkInAddress() && linkOpener) linkOpener(window.location.hash);
});
