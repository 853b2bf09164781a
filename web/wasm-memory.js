// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Texts and bytes handed to compiled code (`m`, the module Emscripten made) in memory the page owns
// until the call is over: a call that waits for a box keeps its stack, which the page must not
// reuse for them meanwhile. Used by the game page and by the editor page and its worker.

// call(pointer) with the text as a zero-ended UTF-8 string; gives what it gives.
export function withText(m, text, call) {
  const size = m.lengthBytesUTF8(text) + 1;
  const at = m._malloc(size);
  m.stringToUTF8(text, at, size);
  try {
    return call(at);
  } finally {
    m._free(at);
  }
}

// call(pointer, length) with the bytes; gives what it gives.
export function withBytes(m, bytes, call) {
  const at = m._malloc(Math.max(1, bytes.length));
  m.HEAPU8.set(bytes, at);
  try {
    return call(at, bytes.length);
  } finally {
    m._free(at);
  }
}
