// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the level editor does between two frames: the live check and picture after an edit, and
// opening a level file. Run by hand from a Release build: ./bench/editor_bench
#include <benchmark/benchmark.h>

#include <string>

#include "editor/level_stage.h"
#include "levels/level_document.h"

namespace korvalo::editor {
namespace {

std::string LevelPath(benchmark::State& state) {
  return std::string(KORVALO_BENCH_DATA_DIR) + "/lev" + std::to_string(state.range(0)) + ".kvl";
}

// A dot moved by a pixel, then the design rules, the reach walk and the picture: what the editor
// runs after every edit.
void BM_LiveCheckAfterEdit(benchmark::State& state) {
  auto doc = levels::LevelDocument::FromFile(LevelPath(state));
  if (!doc) return state.SkipWithError("no level");
  LevelStage stage;
  int dx = 1;
  for (auto _ : state) {
    doc->Do(levels::MoveItem(*doc, {levels::ItemKind::Dot, 1}, dx, 0));
    dx = -dx;
    stage.Show(doc->LoaderLines());
  }
  if (!stage.Loads()) state.SkipWithError("the level did not load");
}

// Reading the file into a document and showing it checked.
void BM_OpenLevel(benchmark::State& state) {
  const std::string path = LevelPath(state);
  LevelStage stage;
  for (auto _ : state) {
    auto doc = levels::LevelDocument::FromFile(path);
    stage.Show(doc->LoaderLines());
  }
}

BENCHMARK(BM_LiveCheckAfterEdit)->DenseRange(1, 10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenLevel)->DenseRange(1, 10)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace korvalo::editor
