// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// How large the game shows, as the menu "Ansicht" has it: every game pixel a square block of whole
// screen pixels, the player's size times the whole part of the screen's pixel ratio, as on the
// desktop. The picture lies in the room the page's grid leaves it (page.css) and never beyond:
// - until the player picks a size, the first start's rule of the desktop: the largest size whose
//   picture and menu bar fill at most two thirds of the window's height, else 1× where it fits;
// - a picked size is kept for the next visit; a window too small for it shows the largest size
//   below it that fits, and keeps the choice for a larger window; a size that does not fit now
//   cannot be picked;
// - in full screen, the largest whole block that fits;
// - only where not even one whole block fits, as on a phone, the picture fills the room with
//   blocks of a fraction of a pixel, as crisply as the browser can.
// The picture's corner lies on a whole screen pixel, so its blocks do too.

const screen = document.getElementById("screen");
const main = screen.parentElement;
const width = 565, height = 434;
const kMenuScales = 4;
const kKept = "korvalo2.ansicht.groesse";
// A screen at 200 % may report 1.9999: its whole part is still 2.
const kRatioSlack = 0.01;

function kept() {
  try {
    const n = parseInt(window.localStorage.getItem(kKept), 10);
    return n >= 1 && n <= kMenuScales ? n : null;
  } catch (e) {
    return null;  // a page without storage keeps nothing
  }
}

let chosen = kept();
let shownBlock = 1;

function ratio() { return window.devicePixelRatio || 1; }
function density() { return Math.max(1, Math.floor(ratio() + kRatioSlack)); }
// A menu size's block, in screen pixels.
function blockOf(scale) { return scale * density(); }
// The room the picture has, in the page's pixels.
function room() {
  return {width: main.clientWidth, height: main.clientHeight};
}
function blockFits(block, free) {
  return width * block / ratio() <= free.width + 0.01 && height * block / ratio() <= free.height + 0.01;
}
// The largest menu size from `top` down that `fits`; null when not even 1× does.
function largestScale(top, fits) {
  for (let scale = top; scale >= 1; --scale) if (fits(scale)) return scale;
  return null;
}
function firstStartScale(free) {
  const bar = document.getElementById("menubar");
  const twoThirds = window.innerHeight * 2 / 3;
  const within = largestScale(kMenuScales, function (scale) {
    return blockFits(blockOf(scale), free) &&
           height * blockOf(scale) / ratio() + (bar ? bar.offsetHeight : 0) <= twoThirds;
  });
  return within || (blockFits(blockOf(1), free) ? 1 : null);
}
// The exact block that fills the room; a whole one where one fits.
function fillingBlock(free, whole) {
  const exact = Math.min(free.width * ratio() / width, free.height * ratio() / height);
  return whole && exact >= 1 ? Math.floor(exact + 1e-9) : exact;
}

function fullScreen() { return !!document.fullscreenElement; }

function blockNow(free) {
  if (fullScreen()) return fillingBlock(free, true);
  const scale = chosen === null ? firstStartScale(free)
                                : largestScale(chosen, function (s) { return blockFits(blockOf(s), free); });
  return scale === null ? fillingBlock(free, false) : blockOf(scale);
}

// The picture is placed and scaled by a transform rather than by its box: a box's place and
// size are rounded to 64ths of the page's pixel, which at a ratio such as 2.625 is no whole
// screen pixel, and the blocks then come out a pixel apart in size here and there.
function onScreenPixel(from, offset) {
  return Math.round((from + offset) * ratio()) / ratio() - from;
}

function fit() {
  const free = room();
  if (free.width <= 0 || free.height <= 0) return;
  const block = blockNow(free);
  shownBlock = block;
  const w = width * block / ratio(), h = height * block / ratio();
  const corner = main.getBoundingClientRect();
  const left = onScreenPixel(corner.left, Math.max(0, (free.width - w) / 2));
  const top = onScreenPixel(corner.top, Math.max(0, (free.height - h) / 2));
  screen.style.transform = "translate(" + left + "px, " + top + "px) scale(" + block / ratio() + ")";
}

export const view = {
  fit: fit,
  menuScales: kMenuScales,
  // The menu size the picture shows at now; none when it is another.
  scale: function () {
    for (let s = 1; s <= kMenuScales; ++s) if (blockOf(s) === shownBlock) return s;
    return null;
  },
  fits: function (scale) { return blockFits(blockOf(scale), room()); },
  // A size that does not fit the window now is neither shown nor kept.
  choose: function (scale) {
    if (!blockFits(blockOf(scale), room())) return;
    chosen = scale;
    try {
      window.localStorage.setItem(kKept, String(scale));
    } catch (e) {
      // kept for this visit only
    }
    if (fullScreen()) document.exitFullscreen().catch(function () {});
    fit();
  },
  fullScreen: fullScreen,
  toggleFullScreen: function () {
    const change = fullScreen() ? document.exitFullscreen()
                                : document.documentElement.requestFullscreen();
    change.catch(function () {});
  },
};

// The room changes with the window, full screen, the touch pad's coming and the bars' wrapping.
if (window.ResizeObserver) new ResizeObserver(fit).observe(main);
window.addEventListener("resize", fit);
document.addEventListener("fullscreenchange", fit);
fit();
