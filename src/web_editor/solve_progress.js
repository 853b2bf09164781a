// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the editor's WebAssembly calls of the page: the solver's progress, passed to whoever made
// the instance (the solve worker, web/editor/editor-solve-worker.js).
mergeInto(LibraryManager.library, {
  kve_solve_progress: function (seed, tick, dotsLeft) {
    if (Module.onSolveProgress) Module.onSolveProgress(seed, tick, dotsLeft);
  },
});
