// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// "Lösen" away from the page: the search runs here on an engine of its own, for as long as it
// takes, while the page stays in the player's hands. It is given the level's bytes, tells how the
// search stands as it goes ({progress: [seed, tick, dotsLeft]}) and ends with {solution}. The page
// cancels a search by ending this worker.
import KorvaloEditor from "./editor.js";
import {withBytes} from "./wasm-memory.js";

const engine = KorvaloEditor({
  onSolveProgress: (seed, tick, dotsLeft) => postMessage({progress: [seed, tick, dotsLeft]}),
});

onmessage = async ({data: bytes}) => {
  const m = await engine;
  withBytes(m, bytes, m._kve_open);
  postMessage({solution: JSON.parse(m.UTF8ToString(m._kve_solve()))});
};
