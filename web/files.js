// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The player's files: a level file opened from the page or dropped onto it plays as
// `korvalo2 T FILE` does, and the high-score table goes out as Korvalo.ini (the desktop game's
// own file) and comes back in from one. A dropped .ini file is taken as a table.
"use strict";

(function () {
  const page = window.korvalo || (window.korvalo = {});
  const openedFolder = "/opened";

  // One thing at a time: the game may be asleep in a sound, a box or the table's lock, and must
  // not be entered again then.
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

  // Plays the bytes of a level file as `korvalo2 T FILE` does.
  page.playLevel = function (name, bytes) {
    return whenIdle(function () {
      const path = openedFolder + "/" + baseName(name);
      Module.FS.mkdirTree(openedFolder);
      Module.FS.writeFile(path, bytes);
      page.openedLevel = path;
      page.start("T\n" + path);
    });
  };

  // Takes the bytes of a Korvalo.ini as the high-score table; true when it was taken. The game may
  // wait for the table's lock or a box meanwhile, so it tells the end through korvalo.tableLoaded.
  page.loadTable = function (name, bytes) {
    let taken = false;
    return whenIdle(function () {
      const data = Module._malloc(Math.max(1, bytes.length));
      Module.HEAPU8.set(bytes, data);
      return new Promise(function (resolve) {
        page.tableLoaded = function (result) {
          page.tableLoaded = null;
          taken = result;
          resolve();
        };
        page.callWithText(function (at) { Module._kvl_load_table(at, data, bytes.length); },
                          baseName(name));
      }).finally(function () { Module._free(data); });
    }).then(function () { return taken; });
  };

  page.tableText = function () {
    return Module.ccall("kvl_table_text", "string", [], []);
  };

  function saveTable() {
    const blob = new Blob([page.tableText()], {type: "application/octet-stream"});
    const link = document.createElement("a");
    link.href = URL.createObjectURL(blob);
    link.download = "Korvalo.ini";
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(function () { URL.revokeObjectURL(link.href); }, 1000);
  }

  function take(file) {
    return file.arrayBuffer().then(function (buffer) {
      const bytes = new Uint8Array(buffer);
      return /\.ini$/i.test(file.name) ? page.loadTable(file.name, bytes)
                                       : page.playLevel(file.name, bytes);
    });
  }

  function chooser(id) {
    const input = document.getElementById(id);
    input.addEventListener("change", function () {
      const file = input.files[0];
      input.value = "";
      if (file) take(file);
    });
    return input;
  }

  const levelInput = chooser("open-level");
  const tableInput = chooser("load-table");
  document.getElementById("open-level-button").addEventListener("click", function () { levelInput.click(); });
  document.getElementById("save-table").addEventListener("click", saveTable);
  document.getElementById("load-table-button").addEventListener("click", function () { tableInput.click(); });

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
    take(event.dataTransfer.files[0]);
  });
})();
