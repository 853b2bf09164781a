// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The level engine as an editor uses it: the live check after an edit (the loader, the design
// rules and the reach walk on the lines in memory) on each shipped level, and opening a level
// (reading its file, laying it out and checking it), and the picture kvl render paints.
#include <benchmark/benchmark.h>

#include <string>

#include "game/level_file.h"
#include "levels/level_check.h"
#include "levels/level_render.h"

namespace korvalo::levels {
namespace {

std::string ShippedLevel(std::int64_t n) {
  return std::string(KORVALO_BENCH_DATA_DIR) + "/lev" + std::to_string(n) + ".kvl";
}

void BM_CheckInMemory(benchmark::State& state) {
  const auto lines = ReadLevelFile(ShippedLevel(state.range(0)));
  if (!lines) {
    state.SkipWithError("the level cannot be read");
    return;
  }
  for (auto _ : state) {
    CheckReport report = CheckLevelLines(*lines);
    benchmark::DoNotOptimize(report);
    if (!report.Sound()) state.SkipWithError("the shipped level is not sound");
  }
}

void BM_OpenLevel(benchmark::State& state) {
  const std::string path = ShippedLevel(state.range(0));
  for (auto _ : state) {
    CheckReport report = CheckLevelFile(path);
    benchmark::DoNotOptimize(report);
    if (!report.Sound()) state.SkipWithError("the shipped level is not sound");
  }
}

void BM_RenderLevel(benchmark::State& state) {
  const std::string path = ShippedLevel(state.range(0));
  for (auto _ : state) {
    RenderedLevel rendered = RenderLevel(path);
    benchmark::DoNotOptimize(rendered);
    if (!rendered.error.empty()) state.SkipWithError(rendered.error.c_str());
  }
}

constexpr int kRepetitions = 5;

BENCHMARK(BM_CheckInMemory)
    ->DenseRange(1, 10)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(kRepetitions)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_OpenLevel)
    ->DenseRange(1, 10)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(kRepetitions)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_RenderLevel)
    ->Arg(10)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(kRepetitions)
    ->ReportAggregatesOnly(true);

}  // namespace
}  // namespace korvalo::levels
