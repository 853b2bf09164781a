// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The level engine compiled to WebAssembly (editor.js), called by the plain functions it exports.
// Every change gives the level's state anew: its items, the parts that are on, the undo and redo
// names and the live check's problems.
import KorvaloEditor from "./editor.js";
import {withBytes, withText} from "./wasm-memory.js";

export const PICTURE_WIDTH = 565;
export const PICTURE_HEIGHT = 360;

export async function loadEngine() {
  const m = await KorvaloEditor();
  const state = (pointer) => JSON.parse(m.UTF8ToString(pointer));
  return {
    state: () => state(m._kve_state()),
    newLevel: () => state(m._kve_new()),
    open: (bytes) => withBytes(m, bytes, (p, length) => state(m._kve_open(p, length))),
    openLink: (text) => withText(m, text, (p) => state(m._kve_open_link(p))),
    // Why the text opens no level, or "" when it opens one.
    linkFault: (text) => withText(m, text, (p) => m.UTF8ToString(m._kve_link_fault(p))),
    move: (item, dx, dy) => state(m._kve_move(item, dx, dy)),
    // A drag's picture while it goes on, read with picture(); paintLevel() the level's own again.
    previewMove: (item, dx, dy) => m._kve_preview_move(item, dx, dy),
    previewWall: (item, [left, top, width, height]) =>
      m._kve_preview_wall(item, left, top, width, height),
    paintLevel: () => m._kve_paint_level(),
    // A solution played into the picture, a tick at each playStep(), false once it has ended.
    playSolution: (keys) => withText(m, keys, (p) => m._kve_play_solution(p) === 1),
    playStep: () => m._kve_play_step() === 1,
    allowedMove: (item, dx, dy) => JSON.parse(m.UTF8ToString(m._kve_allowed_move(item, dx, dy))),
    setWall: (item, [left, top, width, height]) =>
      state(m._kve_set_wall(item, left, top, width, height)),
    section: (section, on) => state(m._kve_section(section, on ? 1 : 0)),
    takeWall: () => state(m._kve_take_wall()),
    remove: (item) => state(m._kve_delete(item)),
    undo: () => state(m._kve_undo()),
    redo: () => state(m._kve_redo()),
    bytes() {
      const pointer = m._kve_bytes();
      return m.HEAPU8.slice(pointer, pointer + m._kve_bytes_size());
    },
    // The bytes to save; the level counts as saved from now on.
    save() {
      const pointer = m._kve_save();
      return m.HEAPU8.slice(pointer, pointer + m._kve_bytes_size());
    },
    linkCode: () => m.UTF8ToString(m._kve_link_code()),
    // The picture's pixels, red, green, blue and alpha; valid until the next change.
    picture() {
      const pointer = m._kve_picture();
      return new ImageData(new Uint8ClampedArray(
        m.HEAPU8.buffer, pointer, PICTURE_WIDTH * PICTURE_HEIGHT * 4).slice(),
      PICTURE_WIDTH, PICTURE_HEIGHT);
    },
    // Every place the player can stand on, as x, y pairs.
    reach() {
      const pointer = m._kve_reach() >> 2;
      return m.HEAP32.slice(pointer, pointer + 2 * m._kve_reach_count());
    },
  };
}
