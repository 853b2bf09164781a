// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// "Lösen" away from the page: the search runs here on an engine of its own, for as long as it
// takes, while the page stays in the player's hands. It is given the level's bytes, tells how the
// search stands as it goes ({progress: [seed, tick, dotsLeft]}) and ends with {solution}. The page
// cancels a search by ending this worker.
import KorvaloEditor from "./editor.js";

const engine = KorvaloEditor({
  onSolveProgress: (seed, tick, dotsLeft) => postMessage({progress: [seed, tick, dotsLeft]}),
});

onmessage = async ({data: bytes}) => {
  const m = await engine;
  const pointer = m._malloc(Math.max(bytes.length, 1));
  m.HEAPU8.set(bytes, pointer);
  m._kve_open(pointer, bytes.length);
  m._free(pointer);
  postMessage({solution: JSON.parse(m.UTF8ToString(m._kve_solve()))});
};
