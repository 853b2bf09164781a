// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The page around the game: shows its frames on the canvas at the largest whole-number size the
// window allows, passes the game's keys on without letting the page scroll, and starts the game
// as its address asks: "?T=lev3.kvl" starts that level in test mode, as `korvalo2 T lev3.kvl`.
"use strict";

(function () {
  const screen = document.getElementById("screen");
  const context = screen.getContext("2d");
  const width = 565, height = 434;
  // The keys the game reads: cursor keys, Home, PgUp, End, PgDn, P, C, F5, F11.
  const gameKeys = new Set([33, 34, 35, 36, 37, 38, 39, 40, 67, 80, 116, 122]);

  const page = {
    frames: 0,
    firstFrame: null,  // the first picture the game showed, for the tests
  };
  window.korvalo = page;

  function fit() {
    const scale = Math.max(1, Math.floor(Math.min(window.innerWidth / width, window.innerHeight / height)));
    screen.style.width = width * scale + "px";
    screen.style.height = height * scale + "px";
  }
  window.addEventListener("resize", fit);
  fit();

  window.korvaloShow = function (rgba, w, h) {
    const picture = new ImageData(new Uint8ClampedArray(rgba), w, h);
    context.putImageData(picture, 0, 0);
    if (page.frames++ === 0) page.firstFrame = picture;
  };

  // The part of the window that changed, out of the whole picture in the game's memory: `heap`
  // from byte `at` on holds rows of `rowWidth` pixels, four bytes each.
  window.korvaloShowArea = function (heap, at, rowWidth, x, y, w, h) {
    const area = new ImageData(w, h);
    for (let row = 0; row < h; ++row) {
      const from = at + ((y + row) * rowWidth + x) * 4;
      area.data.set(heap.subarray(from, from + w * 4), row * w * 4);
    }
    context.putImageData(area, x, y);
    page.frames++;
  };

  window.korvaloClosed = function () {
    page.closed = true;
    document.body.textContent = "";
  };

  window.addEventListener("keydown", function (event) {
    if (!gameKeys.has(event.keyCode) || event.ctrlKey || event.altKey || event.metaKey) return;
    event.preventDefault();
    if (window.Module && Module._kvl_key) Module._kvl_key(event.keyCode);
  });

  function argumentsOf(query) {
    const test = query.get("T");
    return test ? "T\n" + test : "";
  }

  // Replays a key script in virtual time and gives the end as `kvl play --json` does.
  page.replay = function (level, script) {
    return JSON.parse(Module.ccall("kvl_replay", "string", ["string", "string"], [level, script]));
  };

  window.Module = {
    print: function (text) { console.log(text); },
    printErr: function (text) { console.error(text); },
  };
  window.korvaloReady = function () {
    page.ready = true;
    const query = new URLSearchParams(window.location.search);
    if (query.get("start") === "no") return;
    // The labels' typefaces first, so the first frame already shows them.
    const faces = ["19px 'Liberation Sans'", "bold 19px 'Liberation Sans'", "19px 'Liberation Serif'"];
    Promise.all(faces.map(function (face) { return document.fonts.load(face); }))
      .catch(function () {})
      .then(function () {
        Module.ccall("kvl_start", null, ["string"], [argumentsOf(query)]);
        screen.focus();
      });
  };
})();
