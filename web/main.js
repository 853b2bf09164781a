// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The page's start: hands the game the page's calls and creates it. Each of the page's scripts is
// imported here, whether the game calls it or it only listens to the player (away, touch, the
// offline keeping).

import "./away.js";
import {ask} from "./boxes.js";
import {loadTable, openLink, openedLevelLink, playLevel} from "./files.js";
import {Module, page, told} from "./game.js";
import createGame from "./korvalo2.js";
import {menus} from "./menus.js";
import "./offline.js";
import {canvases, ended, gameLoaded, paint, paintArea, replay, start} from "./page.js";
import "./touch.js";
import {windows} from "./windows.js";

// What the game calls (src/web/page_calls.js), and what the page's tests drive it by.
Object.assign(page, {
  ask, paint, paintArea, told, menus, windows, gameLoaded, ended,
  canvases, start, replay, playLevel, loadTable, openLink, openedLevelLink,
});

Module.print = function (text) { console.log(text); };
Module.printErr = function (text) { console.error(text); };
// The code the page began to compile before its scripts ran (index.html). A server that gives
// the file another type than application/wasm fails the streaming compile: then the bytes are
// compiled once they are all there.
Module.instantiateWasm = function (imports, receive) {
  const compiled = Module.compiling || Promise.reject(new Error("not begun"));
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
};
createGame(Module);
