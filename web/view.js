// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// How large the game shows, as the menu "Ansicht" has it: every game pixel a square block of whole
// screen pixels (the player's size times the whole part of the screen's pixel ratio, as on the
// desktop). Until the player picks a size the picture is as large as the window allows; a picked
// size is kept for the next visit, and a window too small for it shows the largest size below it
// that fits. In full screen the picture is as large as the screen allows. On a phone whole blocks
// can leave half the screen empty (565 game pixels on 1 080 screen pixels is one block, not two):
// where the whole blocks would fill less than kFillAtLeast of the room, the picture fills it, its
// blocks a screen pixel apart in size, each still sharp.
"use strict";

(function () {
  const page = window.korvalo = window.korvalo || {};
  const screen = document.getElementById("screen");
  const width = 565, height = 434;
  const kMenuScales = 4;
  const kKept = "korvalo2.ansicht.groesse";
  const kFillAtLeast = 0.75;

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
  function blockOf(scale) { return scale * Math.max(1, Math.floor(ratio())); }
  // The room the picture has, in the page's pixels: the window below the menu bar, less what the
  // touch pad keeps for itself.
  function room() {
    const bar = document.getElementById("menubar");
    const reserved = page.touch ? page.touch.reservedHeight() : 0;
    return {width: window.innerWidth,
            height: window.innerHeight - (bar ? bar.offsetHeight : 0) - reserved};
  }
  function blockFits(block, free) {
    return width * block / ratio() <= free.width + 0.01 && height * block / ratio() <= free.height + 0.01;
  }
  function largestBlock(free) {
    const exact = Math.min(free.width * ratio() / width, free.height * ratio() / height);
    const whole = Math.max(1, Math.floor(exact));
    return whole < kFillAtLeast * exact ? exact : whole;
  }

  function fullScreen() { return !!document.fullscreenElement; }

  function fit() {
    const free = room();
    let block;
    if (fullScreen() || chosen === null) {
      block = largestBlock(free);
    } else {
      let scale = chosen;
      while (scale > 1 && !blockFits(blockOf(scale), free)) --scale;
      block = blockOf(scale);
    }
    shownBlock = block;
    screen.style.width = width * block / ratio() + "px";
    screen.style.height = height * block / ratio() + "px";
  }

  page.view = {
    fit: fit,
    menuScales: kMenuScales,
    // The menu size the picture shows at now; none when it is another.
    scale: function () {
      for (let s = 1; s <= kMenuScales; ++s) if (blockOf(s) === shownBlock) return s;
      return null;
    },
    fits: function (scale) { return blockFits(blockOf(scale), room()); },
    choose: function (scale) {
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

  window.addEventListener("resize", fit);
  document.addEventListener("fullscreenchange", fit);
  fit();
})();
