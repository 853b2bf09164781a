// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The player's files: "Level öffnen …" plays a level file as `korvalo2 T FILE` does, "Highscores
// sichern" gives the high-score table out as Korvalo.ini (the desktop game's own file) and
// "Highscores laden …" takes it back in from one. Each button goes where it says, whatever the
// file is called; a file dropped onto the page is a table when it holds one, else a level.
//
// A level also comes as a link: the page's address with "#level=CODE" plays the level the code
// carries, as if its file had been opened; "Link kopieren" gives the opened level's link (the
// browser's share sheet where it has one). The code never leaves the browser: the part of an
// address after "#" is not sent to the server.

import {notice} from "./bar.js";
import {Module, callWithBytes, callWithText, page} from "./game.js";
import {openLinksWith, start} from "./page.js";

const openedFolder = "/opened";
// A level waits here until the game has found it playable: one refused under the running
// level's name must not take the place of that level's file.
const checkedFolder = "/checking";
// A link's level, written by the game, on its way to being opened as a file.
const linkFile = "/links/level.kvl";
const linkName = "link.kvl";

// One thing at a time: the game may be asleep in a sound, a box or the table's lock, and must
// not be entered again then. Gives what the step gave.
let queue = Promise.resolve();
function whenIdle(step) {
  queue = queue.then(function () {
    return new Promise(function (resolve) {
      (function wait() {
        if (!page.ready || Module._kvl_busy()) {
          setTimeout(wait, 50);
          return;
        }
        Promise.resolve().then(step).catch(function (e) { console.error(e); }).then(resolve);
      })();
    });
  });
  return queue;
}

function baseName(name) {
  return (name.split(/[\\/]/).pop() || "").replace(/[\r\n]/g, "_") || "level.kvl";
}

// Plays a level file as `korvalo2 T FILE` does, once the game can lay it out; otherwise the
// game's own boxes say why, and the running game and its level stay as they were.
function playLevelNow(name, bytes) {
  const file = baseName(name);
  const checked = checkedFolder + "/" + file;
  Module.FS.mkdirTree(checkedFolder);
  Module.FS.writeFile(checked, bytes);
  try {
    if (!callWithText(Module._kvl_level_playable, checked)) {
      // On a first visit (a link) the boxes stand over the start screen.
      if (!page.started) start("");
      callWithText(Module._kvl_refuse_level, checked);
      return;
    }
  } finally {
    Module.FS.unlink(checked);
  }
  const path = openedFolder + "/" + file;
  Module.FS.mkdirTree(openedFolder);
  Module.FS.writeFile(path, bytes);
  page.openedLevel = path;
  start("T\n" + path);
  copyLinkButton.hidden = false;
}

// Plays the level of a link; a link that carries none leaves the running game as it was, and the
// game's box says why. `text` is the whole address or the code.
function openLinkNow(text) {
  Module.FS.mkdirTree(linkFile.slice(0, linkFile.lastIndexOf("/")));
  const written = callWithText(function (link) {
    return callWithText(function (path) { return Module._kvl_link_level(link, path); }, linkFile);
  }, text);
  if (!written) {
    // On a first visit the box stands over the start screen.
    if (!page.started) start("");
    callWithText(Module._kvl_refuse_link, text);
    return;
  }
  const bytes = Module.FS.readFile(linkFile);
  Module.FS.unlink(linkFile);
  playLevelNow(linkName, bytes);
}

export function openLink(text) {
  return whenIdle(function () { openLinkNow(text); });
}
openLinksWith(openLink);

// The link of the opened level on this page, without whatever the address carries after it.
export function openedLevelLink() {
  if (!page.openedLevel) return "";
  const code = Module.ccall("kvl_level_code", "string", ["string"], [page.openedLevel]);
  if (!code) return "";
  return window.location.href.replace(/[?#].*$/, "") + "#level=" + code;
}

const copyLinkButton = document.getElementById("copy-link");
function copyLink() {
  const link = openedLevelLink();
  if (!link) return;
  if (navigator.share && window.matchMedia("(pointer: coarse)").matches) {
    navigator.share({title: "Korvalo 2", text: "Ein Level für Korvalo 2", url: link})
      .catch(function () {});
    return;
  }
  const copied = navigator.clipboard ? navigator.clipboard.writeText(link)
                                     : Promise.reject(new Error("no clipboard"));
  copied.then(function () { notice("Link kopiert."); }, function () {
    // Without the clipboard (an address other than https or localhost) the link stands in the
    // address bar, to copy from there; a reload then plays the same level.
    window.history.replaceState(null, "", "#level=" + link.split("#level=")[1]);
    notice("Der Link steht in der Adresszeile.");
  });
}

// Takes a file as the high-score table; true when it was taken. The game may wait for the
// table's lock or a box meanwhile, so it tells the end through page.tableLoaded.
function loadTableNow(name, bytes) {
  const data = Module._malloc(Math.max(1, bytes.length));
  Module.HEAPU8.set(bytes, data);
  return new Promise(function (resolve) {
    page.tableLoaded = function (taken) {
      page.tableLoaded = null;
      resolve(taken);
    };
    callWithText(function (at) { Module._kvl_load_table(at, data, bytes.length); },
                 baseName(name));
  }).finally(function () { Module._free(data); }).then(function (taken) {
    if (taken) notice("Highscoreliste geladen.");
    return taken;
  });
}

export function playLevel(name, bytes) {
  return whenIdle(function () { playLevelNow(name, bytes); });
}

export function loadTable(name, bytes) {
  return whenIdle(function () { return loadTableNow(name, bytes); })
    .then(function (taken) { return taken === true; });
}

// A dropped file has no button to say what it is: its content does.
function takeDropped(name, bytes) {
  return whenIdle(function () {
    if (callWithBytes(Module._kvl_holds_table, bytes)) return loadTableNow(name, bytes);
    playLevelNow(name, bytes);
  });
}

export function tableText() {
  return Module.ccall("kvl_table_text", "string", [], []);
}

function saveTable() {
  const blob = new Blob([tableText()], {type: "application/octet-stream"});
  const link = document.createElement("a");
  link.href = URL.createObjectURL(blob);
  link.download = "Korvalo.ini";
  document.body.appendChild(link);
  link.click();
  link.remove();
  setTimeout(function () { URL.revokeObjectURL(link.href); }, 1000);
  notice("Highscoreliste gesichert.");
}

// A file chooser whose file goes to `take` (name, bytes), whatever the file is called.
function chooser(id, take) {
  const input = document.getElementById(id);
  input.addEventListener("change", function () {
    const file = input.files[0];
    input.value = "";
    if (!file) return;
    file.arrayBuffer().then(function (buffer) { take(file.name, new Uint8Array(buffer)); });
  });
  return input;
}

const levelInput = chooser("open-level", playLevel);
const tableInput = chooser("load-table", loadTable);
document.getElementById("open-level-button").addEventListener("click", function () { levelInput.click(); });
document.getElementById("save-table").addEventListener("click", saveTable);
document.getElementById("load-table-button").addEventListener("click", function () { tableInput.click(); });
copyLinkButton.addEventListener("click", copyLink);

// A file dropped anywhere on the page.
window.addEventListener("dragover", function (event) {
  if (!event.dataTransfer || Array.from(event.dataTransfer.types).indexOf("Files") < 0) return;
  event.preventDefault();
  event.dataTransfer.dropEffect = "copy";
  document.body.classList.add("dropping");
});
window.addEventListener("dragleave", function () { document.body.classList.remove("dropping"); });
window.addEventListener("drop", function (event) {
  document.body.classList.remove("dropping");
  if (!event.dataTransfer || !event.dataTransfer.files.length) return;
  event.preventDefault();
  const file = event.dataTransfer.files[0];
  file.arrayBuffer().then(function (buffer) { takeDropped(file.name, new Uint8Array(buffer)); });
});
