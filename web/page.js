// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The page around the game: shows its pictures on the canvases, passes the game's keys on without
// letting the page scroll, and starts the game as its address asks: "?T=lev3.kvl" starts that
// level in test mode, as `korvalo2 T lev3.kvl`. When the game ends ("Beenden", or the player
// left the window) the page says so and offers a new start.
"use strict";

(function () {
  const screen = document.getElementById("screen");
  const context = screen.getContext("2d");
  const page = window.korvalo = window.korvalo || {};
  page.frames = 0;

  // The numbers the game keeps for the page (its windows' layouts, its menus' kinds of entry, its
  // key codes), told once as it starts: each script takes those it lays out or passes keys by.
  const learners = [];
  page.whenTold = function (learn) { learners.push(learn); };
  page.told = function (numbers) {
    for (const learn of learners) learn(numbers);
  };

  // The keys the game reads (the cursor keys, Home, PgUp, End, PgDn, P, C, F5, F11), as it tells
  // them.
  let gameKeys = new Set();
  let F11 = null;
  page.whenTold(function (numbers) {
    gameKeys = new Set(numbers.keys.game);
    F11 = numbers.keys.fullScreen;
  });
  page.screen = screen;
  // The other canvases by name ("console", "final"), filled in by the windows around the game.
  page.canvases = {screen: context};

  // A whole picture from the game for one of the page's canvases: `heap` from byte `at` on holds
  // its rows, four bytes a pixel. The canvas copies it straight from the game's memory.
  page.paint = function (where, heap, at, w, h) {
    const target = page.canvases[where];
    if (!target) return;
    target.putImageData(new ImageData(new Uint8ClampedArray(heap.buffer, at, w * h * 4), w, h), 0, 0);
    if (where === "screen") page.frames++;
  };

  // Calls the game with a text in memory the page owns until the call is over: a call that waits
  // for a box keeps its stack, which the page must not reuse for the text meanwhile.
  page.callWithText = function (fn, text) {
    const size = Module.lengthBytesUTF8(text) + 1;
    const at = Module._malloc(size);
    Module.stringToUTF8(text, at, size);
    try {
      return fn(at);
    } finally {
      Module._free(at);
    }
  };

  // The part of a picture that changed, out of the whole picture in the game's memory: `heap`
  // from byte `at` on holds rows of `rowWidth` pixels, four bytes each. The canvas takes the part
  // straight from there: a view on the game's memory, no copy, kept while the memory stays.
  let whole = null;
  page.paintArea = function (where, heap, at, rowWidth, x, y, w, h) {
    const target = page.canvases[where];
    if (!target) return;
    const height = target.canvas.height;
    if (!whole || whole.data.buffer !== heap.buffer || whole.data.byteOffset !== at ||
        whole.width !== rowWidth || whole.height !== height) {
      whole = new ImageData(new Uint8ClampedArray(heap.buffer, at, rowWidth * height * 4),
                            rowWidth, height);
    }
    target.putImageData(whole, 0, 0, x, y, w, h);
    if (where === "screen") page.frames++;
  };

  // A box or menu of the page has the keys now, or the game has ended: the game hears none.
  page.gameHasKeys = function () {
    if (page.closed || !page.started) return false;
    if (document.querySelector("dialog[open].modal")) return false;
    if (page.menus && page.menus.isOpen()) return false;
    const focus = document.activeElement;
    return !(focus && focus.closest && focus.closest("dialog"));
  };

  page.sendKey = function (code) {
    if (page.gameHasKeys()) Module._kvl_key(code);
  };

  page.ended = function () {
    page.closed = true;
    document.body.classList.add("ended");
    for (const dialog of document.querySelectorAll("dialog[open]")) {
      if (!dialog.classList.contains("modal")) dialog.close();
    }
    const again = document.getElementById("again");
    if (again) again.focus();
  };

  const again = document.getElementById("again");
  if (again) again.addEventListener("click", function () { window.location.reload(); });

  window.addEventListener("keydown", function (event) {
    if (!gameKeys.has(event.keyCode) || event.ctrlKey || event.altKey || event.metaKey) return;
    if (!page.gameHasKeys()) return;
    event.preventDefault();
    Module._kvl_key(event.keyCode);
    // As on the desktop the game hears F11 first (it stops the player), then the view changes.
    if (event.keyCode === F11 && !event.repeat && page.view) page.view.toggleFullScreen();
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
    // The code the page began to compile before its scripts ran (index.html). A server that
    // gives the file another type than application/wasm fails the streaming compile: then the
    // bytes are compiled once they are all there.
    instantiateWasm: function (imports, receive) {
      const compiled = window.korvaloWasm || Promise.reject(new Error("not begun"));
      compiled.catch(function () {
        return fetch("korvalo2.wasm", {credentials: "same-origin"})
          .then(function (response) {
            if (!response.ok) throw new Error("korvalo2.wasm: " + response.status);
            return response.arrayBuffer();
          })
          .then(function (bytes) { return WebAssembly.compile(bytes); });
      }).then(function (module) {
        return WebAssembly.instantiate(module, imports);
      }).then(function (instance) {
        receive(instance);
      }, function (reason) {
        console.error("Korvalo 2 could not be loaded: " + reason);
      });
      return {};
    },
  };
  // Starts the game with the command line's arguments, one a line.
  page.start = function (args) {
    page.started = true;
    screen.focus();
    page.callWithText(Module._kvl_start, args);
  };

  window.korvaloReady = function () {
    page.ready = true;
    const query = new URLSearchParams(window.location.search);
    if (query.get("start") === "no") return;
    // The labels' typefaces first, so the first frame already shows them.
    const faces = ["19px 'Liberation Sans'", "bold 19px 'Liberation Sans'", "19px 'Liberation Serif'"];
    Promise.all(faces.map(function (face) { return document.fonts.load(face); }))
      .then(function (found) {
        page.facesLoaded = found.every(function (list) { return list.length > 0; });
      }, function () {})
      .then(function () { page.start(argumentsOf(query)); });
  };
})();
