// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "web/web_sound.h"

#include <emscripten.h>

namespace korvalo {

namespace {

// clang-format off
// Plays the file through the page's one audio context and resolves when it has ended: 1, or 0
// when the file cannot be read or decoded. Decoded sounds are kept, so the intro's bell starts
// at once from its second ring on. The page's `korvalo.sounds` lists how each wait went.
EM_ASYNC_JS(int, kvl_play_wave, (const char* path), {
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
  const file = UTF8ToString(path);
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
  let how = window.korvalo && korvalo.soundOff ? "off" : "silence";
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
});
// clang-format on

}  // namespace

bool WebSound::PlaySync(const std::string& path) {
  if (whileWaiting) whileWaiting(true);
  const bool played = kvl_play_wave(path.c_str()) != 0;
  if (whileWaiting) whileWaiting(false);
  return played;
}

}  // namespace korvalo
