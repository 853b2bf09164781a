// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The game's one way to the page: every call the game makes (page_calls.h declares them) is
// written here, linked into the compiled game as a library of emscripten's (--js-library), and
// passes the game's numbers and texts on to the page's scripts as their own values, through
// Module.page, the calls the page hands the game as it creates it (web/main.js). A call named
// kvl_await_* makes the game wait for a promise; CMake lists those names for ASYNCIFY.

mergeInto(LibraryManager.library, {
  // Waits for `start()`'s promise with the game's stack parked, and gives its value back.
  //
  // Emscripten keeps the parked stack of one wait at a time (Asyncify.currData): a second wait
  // (a tick that opens a box while the cheat console is open, a box during the intro's bell)
  // would lose the first one's. Each wait keeps its own and puts it back just before it wakes;
  // the page answers the top box first, so they wake in turn. This is the one place that reaches
  // past Asyncify's handleSleep into its state, as no call of its own keeps more than one.
  $kvlWait__deps: ['$Asyncify'],
  $kvlWait: function (start) {
    let parked = 0;
    const value = Asyncify.handleSleep(function (wakeUp) {
      start().then(function (answer) {
        if (parked) Asyncify.currData = parked;
        wakeUp(answer);
      });
    });
    if (Asyncify.state === Asyncify.State.Unwinding) parked = Asyncify.currData;
    return value;
  },

  // A text for the game, in memory it frees.
  $kvlText__deps: ['malloc'],
  $kvlText: function (text) {
    const size = lengthBytesUTF8(text) + 1;
    const out = _malloc(size);
    stringToUTF8(text, out, size);
    return out;
  },
});

mergeInto(LibraryManager.library, {
  // --- Waits -----------------------------------------------------------------------------
  kvl_await_box__deps: ['$kvlWait', '$kvlText'],
  kvl_await_box: function (kind, caption, text, preset) {
    const request = {kind: UTF8ToString(kind), caption: UTF8ToString(caption),
                     text: UTF8ToString(text), preset: UTF8ToString(preset)};
    return kvlWait(function () {
      return Module.page.ask(request).then(function (answer) {
        return answer === null || answer === undefined ? 0 : kvlText(answer);
      });
    });
  },

  // Plays the file through the page's one audio context and resolves when it has ended. Decoded
  // sounds are kept, so the intro's bell starts at once from its second ring on.
  // Module.kvlSound.waits lists how each wait went.
  kvl_await_sound__deps: ['$kvlWait', '$FS'],
  kvl_await_sound: function (path) {
    const file = UTF8ToString(path);
    return kvlWait(function () { return kvlPlay(file); });

    async function kvlPlay(file) {
      const sound = Module.kvlSound || (Module.kvlSound = {buffers: new Map(), waits: []});
      const Context = window.AudioContext || window.webkitAudioContext;
      if (!Context) return 0;
      if (!sound.context) {
        sound.context = new Context();
        // A context made before the player's first key or click stays silent until one comes.
        const wake = () => {
          if (sound.context.state === "suspended") sound.context.resume().catch(() => {});
        };
        for (const kind of ["keydown", "pointerdown", "touchend"]) window.addEventListener(kind, wake, true);
      }
      const context = sound.context;
      let buffer = sound.buffers.get(file);
      if (!buffer) {
        let bytes;
        try {
          bytes = FS.readFile(file);
        } catch (e) {
          return 0;
        }
        try {
          buffer = await new Promise((resolve, reject) => {
            context.decodeAudioData(bytes.buffer.slice(bytes.byteOffset, bytes.byteOffset + bytes.byteLength),
                                    resolve, reject);
            // A browser that decodes nothing while it may not play must not hold the game.
            setTimeout(() => reject(new Error("decoding took too long")), 2000);
          });
        } catch (e) {
          return 0;
        }
        sound.buffers.set(file, buffer);
      }
      const started = performance.now();
      const length = buffer.duration * 1000;
      // The page's sound switch silences the bell; the game still waits its whole length.
      let how = Module.page.soundOff ? "off" : "silence";
      if (context.state === "running" && how !== "off") {
        how = "audio";
        const source = context.createBufferSource();
        source.buffer = buffer;
        source.connect(context.destination);
        await new Promise((resolve) => {
          source.onended = resolve;
          // An output that stalls ends the wait a little after the sound's length.
          setTimeout(resolve, length + 500);
          source.start();
        });
      }
      // The audio clock ends a sound a little before its last sample is heard, and a timeout may
      // come a moment early: the game waits the whole length in any case, as the desktop does.
      for (let left = length; left > 0; left = length - (performance.now() - started)) {
        await new Promise((resolve) => setTimeout(resolve, left));
      }
      sound.waits.push({file: file, how: how, ms: performance.now() - started, length: length});
      if (sound.waits.length > 100) sound.waits.shift();
      return 1;
    }
  },

  // A browser without Web Locks (a page served without https from another machine) has one
  // tab's word for it.
  $kvlLock: '={release: null}',
  kvl_await_lock__deps: ['$kvlWait', '$kvlLock'],
  kvl_await_lock: function (name, waitMs) {
    if (!navigator.locks) return 1;
    const lockName = UTF8ToString(name);
    return kvlWait(function () {
      return new Promise((granted) => {
        const options = {};
        if (typeof AbortSignal !== "undefined" && AbortSignal.timeout) {
          options.signal = AbortSignal.timeout(waitMs);
        }
        navigator.locks.request(lockName, options, () => new Promise((release) => {
          kvlLock.release = release;
          granted(1);
        })).catch(() => granted(0));
      });
    });
  },
  kvl_unlock__deps: ['$kvlLock'],
  kvl_unlock: function () {
    const release = kvlLock.release;
    kvlLock.release = null;
    if (release) release();
  },

  // --- Pictures and text -----------------------------------------------------------------
  kvl_paint: function (where, rgba, width, height) {
    Module.page.paint(UTF8ToString(where), HEAPU8, rgba, width, height);
  },
  // A frame puts several areas on the same canvas: its name is read from memory once.
  $kvlCanvasNames: '=new Map()',
  kvl_paint_area__deps: ['$kvlCanvasNames'],
  kvl_paint_area: function (where, rgba, width, left, top, w, h) {
    let name = kvlCanvasNames.get(where);
    if (name === undefined) kvlCanvasNames.set(where, name = UTF8ToString(where));
    Module.page.paintArea(name, HEAPU8, rgba, width, left, top, w, h);
  },

  // The canvas only grows: a change of its size makes the browser set it up anew. Only the box's
  // corner of it is cleared, drawn into and read.
  $kvlTextCanvas: '={canvas: null, g: null, facesCome: new Set()}',
  kvl_draw_text__deps: ['$kvlTextCanvas'],
  kvl_draw_text: function (faceText, w, h, align, centred, text, rgba) {
    const face = UTF8ToString(faceText);
    const caption = UTF8ToString(text);
    const drawn = kvlTextCanvas;
    const canvas = drawn.canvas || (drawn.canvas = document.createElement("canvas"));
    if (canvas.width < w) canvas.width = w;
    if (canvas.height < h) canvas.height = h;
    const g = drawn.g || (drawn.g = canvas.getContext("2d", {willReadFrequently: true}));
    g.clearRect(0, 0, w, h);
    g.font = face;
    g.fillStyle = "#fff";
    let x = 0;
    if (align !== 0) {
      const width = g.measureText(caption).width;
      x = align === 1 ? Math.floor((w - width) / 2) : w - Math.ceil(width);
    }
    let y = 0;
    g.textBaseline = "top";
    if (centred) {
      g.textBaseline = "middle";
      y = Math.floor(h / 2);
    }
    g.fillText(caption, x, y);
    HEAPU8.set(g.getImageData(0, 0, w, h).data, rgba);
    // The page says when its typefaces have all come. Without that word each face is asked for
    // until it has come: asking costs milliseconds a face on a first visit, and a face stays.
    if (Module.page.facesLoaded) return 1;
    if (!drawn.facesCome.has(face) && document.fonts.check(face, caption)) drawn.facesCome.add(face);
    return drawn.facesCome.has(face) ? 1 : 0;
  },

  // --- The menus -------------------------------------------------------------------------
  kvl_menu_clear: function () { Module.page.menus.clear(); },
  kvl_menu_add: function (number, parent, caption, kind) {
    Module.page.menus.add(number, parent, UTF8ToString(caption), kind);
  },
  kvl_menu_state: function (number, visible, checked) {
    Module.page.menus.state(number, visible !== 0, checked !== 0);
  },

  // --- The windows around the game -------------------------------------------------------
  kvl_console_reset_edit: function () { Module.page.windows.consoleResetEdit(); },
  kvl_console_close: function () { Module.page.windows.consoleClose(); },
  kvl_final_open: function () { Module.page.windows.finalOpen(); },
  kvl_final_close: function () { Module.page.windows.finalClose(); },
  kvl_view_open: function () { Module.page.windows.viewOpen(); },
  kvl_view_raise: function () { Module.page.windows.viewRaise(); },
  kvl_view_close: function () { Module.page.windows.viewClose(); },
  kvl_view_caption: function (name, caption) {
    Module.page.windows.viewCaption(UTF8ToString(name), UTF8ToString(caption));
  },

  // --- The high-score table in the browser's storage --------------------------------------
  // Storage switched off, or a page opened from a file in some browsers, throws.
  kvl_table_read__deps: ['$kvlText'],
  kvl_table_read: function (name) {
    let text;
    try {
      text = window.localStorage.getItem(UTF8ToString(name));
    } catch (e) {
      return 0;
    }
    return kvlText(text === null ? "" : text);
  },
  kvl_table_write: function (name, text) {
    try {
      window.localStorage.setItem(UTF8ToString(name), UTF8ToString(text));
      return 1;
    } catch (e) {
      return 0;
    }
  },
  // The page cannot take a loaded table's end as the call's result: the call may have waited
  // for the table's lock or a box.
  kvl_table_loaded: function (taken) {
    if (Module.page.tableLoaded) Module.page.tableLoaded(taken !== 0);
  },

  // --- The page's clock and the game's life ----------------------------------------------
  // Looked up on Module at each timeout, so that a measurement may wrap the door.
  kvl_set_timeout: function (callback, data, ms) {
    return setTimeout(() => Module._kvl_timeout(callback, data), ms);
  },
  kvl_clear_timeout: function (id) { clearTimeout(id); },
  // Counted where the page's tests and measurements read it: every one is a wasted task of the
  // browser.
  kvl_idle_wake: function () { Module.page.idleWakes = (Module.page.idleWakes || 0) + 1; },
  kvl_time_of_day_ms: function () {
    const now = new Date();
    return ((now.getHours() * 60 + now.getMinutes()) * 60 + now.getSeconds()) * 1000 +
           now.getMilliseconds();
  },
  kvl_tell_page: function (json) { Module.page.told(JSON.parse(UTF8ToString(json))); },
  kvl_page_ready: function () { Module.page.gameLoaded(); },
  kvl_close: function () { Module.page.ended(); },
});
