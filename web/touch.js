// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// On a touch screen: an eight-way pad and a pause button, sending the game the same keys as the
// keyboard (the arrows, Home up-left, Page Up up-right, End down-left, Page Down down-right, P).
// A finger that slides over the pad steers as it goes. Upright, the pad and the button lie below
// the picture; on its side, either side of it (page.css). The page never scrolls or zooms under a
// finger.

import {whenTold} from "./game.js";
import {sendKey} from "./page.js";

const pad = document.getElementById("pad");
const pause = document.getElementById("pause");
const names = [["links hoch", "hoch", "rechts hoch"], ["links", "", "rechts"],
               ["links runter", "runter", "rechts runter"]];
const arrows = [["\u2196", "\u2191", "\u2197"], ["\u2190", "", "\u2192"], ["\u2199", "\u2193", "\u2198"]];
let kPause = null;

// The eight keys round the hub, each in the way it steps the player, and the pause key, as the
// game tells them.
const cells = names.map(function (row, r) {
  return row.map(function (name, c) {
    const cell = document.createElement("div");
    cell.className = name ? "key" : "hub";
    if (name) {
      cell.setAttribute("role", "button");
      cell.setAttribute("aria-label", name);
      cell.textContent = arrows[r][c];
    }
    pad.appendChild(cell);
    return cell;
  });
});
whenTold(function (numbers) {
  for (const [key, dx, dy] of numbers.keys.steps) cells[dy + 1][dx + 1].dataset.key = String(key);
  kPause = numbers.keys.pause;
});

function show() {
  document.body.classList.add("touch");
}

// The key last sent for each finger on the pad: a finger resting on a key sends it once.
const fingers = new Map();

function keyUnder(event) {
  const spot = document.elementFromPoint(event.clientX, event.clientY);
  const cell = spot && spot.closest ? spot.closest("#pad .key") : null;
  return cell ? parseInt(cell.dataset.key, 10) : 0;
}

function steer(event) {
  event.preventDefault();
  if (!fingers.has(event.pointerId)) return;
  const key = keyUnder(event);
  if (!key || fingers.get(event.pointerId) === key) return;
  fingers.set(event.pointerId, key);
  for (const cell of pad.querySelectorAll(".key")) {
    cell.classList.toggle("pressed", parseInt(cell.dataset.key, 10) === key);
  }
  sendKey(key);
}

pad.addEventListener("pointerdown", function (event) {
  event.preventDefault();
  fingers.set(event.pointerId, 0);
  // The pad keeps hearing the finger when it slides off a key.
  if (pad.setPointerCapture) pad.setPointerCapture(event.pointerId);
  steer(event);
});
pad.addEventListener("pointermove", steer);
function lift(event) {
  fingers.delete(event.pointerId);
  if (fingers.size === 0) {
    for (const cell of pad.querySelectorAll(".key")) cell.classList.remove("pressed");
  }
}
pad.addEventListener("pointerup", lift);
pad.addEventListener("pointercancel", lift);

pause.addEventListener("pointerdown", function (event) {
  event.preventDefault();
  sendKey(kPause);
});

// No long-press menu, no double-tap zoom, no pinch over the game.
for (const e of [pad, pause]) e.addEventListener("contextmenu", function (event) { event.preventDefault(); });
document.addEventListener("touchmove", function (event) {
  if (event.touches.length > 1 || event.target.closest("#pad, #pause, #screen")) event.preventDefault();
}, {passive: false});
document.addEventListener("gesturestart", function (event) { event.preventDefault(); });

// A screen that can be touched shows the pad from the start; any other shows it at the first
// touch.
if (navigator.maxTouchPoints > 0 || window.matchMedia("(any-pointer: coarse)").matches) show();
window.addEventListener("pointerdown", function (event) {
  if (event.pointerType === "touch") show();
}, true);
