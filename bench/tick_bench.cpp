// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// One tick of the player, one tick of the enemies and one whole-window repaint on a busy level
// (two enemies, crocodile, snake, pads, both traps, the pickup), painted onto the game's canvas
// with the desktop's letters.
#include <benchmark/benchmark.h>

#include <string>

#include "core/fakes.h"
#include "game/form1.h"
#include "paint/pixel_canvas.h"
#include "render/qt_text_painter.h"

namespace korvalo {
namespace {

struct Point {
  std::int32_t x, y;
};

// The player walks right from here through free space, or presses against Shape23 from there.
constexpr Point kPlayerFree{300, 200};
constexpr Point kPlayerAgainstWall{326, 200};
// Enemy 1 starts beside Shape6 and must sidestep it; enemy 2 chases across the open middle.
constexpr Point kEnemy1{115, 60};
constexpr Point kEnemy2{450, 250};
constexpr std::int32_t kCrocStartY = 40;
constexpr std::int32_t kSnakeStartY = 300;

// A level laid out in place: 26 walls in four rows, 22 dots in two rows, the movers walking
// across walls and dots so that every tick repairs something.
class BusyLevel {
 public:
  BusyLevel() {
    surface_.Attach(form_);
    form_.FormCreate();
    for (int k = 0; k < 26; ++k) {
      const bool lying = k % 2 == 0;
      form_.Shape(5 + k).SetBounds(
          {60 + (k % 7) * 70, 60 + (k / 7) * 70, lying ? 30 : 12, lying ? 12 : 30});
    }
    for (int k = 0; k < TForm1::kDots; ++k) {
      form_.Dot(k + 1).SetBounds({40 + (k % 11) * 45, k < 11 ? 45 : 320, 8, 8});
    }
    form_.tf.SetBounds({330, 150, 25, 25});
    form_.tf2.SetBounds({200, 310, 25, 25});
    form_.l.SetBounds({500, 300, 15, 15});
    form_.Image1.SetBounds({150, 240, 17, 17});
    form_.Image2.SetBounds({480, 100, 17, 17});
    form_.Panel2.SetVisible(false);
    form_.Lives = 4;
    form_.PlayerStartX = kPlayerFree.x;
    form_.PlayerStartY = kPlayerFree.y;
    form_.Enemy1StartX = kEnemy1.x;
    form_.Enemy1StartY = kEnemy1.y;
    form_.HasEnemy2 = 1;
    form_.Enemy2StartX = kEnemy2.x;
    form_.Enemy2StartY = kEnemy2.y;
    form_.HasCroc = 1;
    form_.CrocX = 250;
    form_.CrocStartY = 20;
    form_.CrocEndY = 260;
    form_.HasSnake = 1;
    form_.SnakeX = 405;
    form_.SnakeStartY = 300;
    form_.SnakeEndY = 40;
    PutPlayer(kPlayerFree);
    PutMovers();
    surface_.RefreshWindow();
  }

  TForm1& Form() { return form_; }
  PixelCanvas& Canvas() { return surface_; }
  // Every box the game showed, empty while all goes well.
  const std::vector<std::string>& Shown() const { return host_.shown; }

  // Each measured tick starts from the same places, so every one does the same work; the time of
  // day moves on, so the traps flash as often as in play.
  void PutPlayer(Point at) {
    form_.PlayerX = at.x;
    form_.PlayerY = at.y;
    form_.PlayerDX = 7;
    form_.PlayerDY = 0;
    host_.timeOfDay += 100;
  }
  void PutMovers() {
    form_.Enemy1X = kEnemy1.x;
    form_.Enemy1Y = kEnemy1.y;
    form_.Enemy2X = kEnemy2.x;
    form_.Enemy2Y = kEnemy2.y;
    form_.CrocY = kCrocStartY;
    form_.SnakeY = kSnakeStartY;
  }

 private:
  QtTextPainter text_;
  HeadlessGame<testing::ScriptedHost, PixelCanvas> game_{{}, {}, &text_};
  testing::ScriptedHost& host_ = game_.host;
  PixelCanvas& surface_ = game_.canvas;
  TForm1& form_ = game_.form;
};

// `endsAtX`: where the tick leaves the player, to be sure the level is as planned.
void PlayerTick(benchmark::State& state, Point from, std::int32_t endsAtX) {
  BusyLevel level;
  TForm1& form = level.Form();
  for (auto _ : state) {
    level.PutPlayer(from);
    form.Timer1Timer();
  }
  if (form.Lives != 4 || form.PlayerX != endsAtX)
    state.SkipWithError("the level is not as planned");
}

void BM_PlayerTick(benchmark::State& state) {
  PlayerTick(state, kPlayerFree, kPlayerFree.x + 7);
}

void BM_PlayerTickAgainstAWall(benchmark::State& state) {
  PlayerTick(state, kPlayerAgainstWall, kPlayerAgainstWall.x);
}

void BM_EnemyTick(benchmark::State& state) {
  BusyLevel level;
  TForm1& form = level.Form();
  for (auto _ : state) {
    level.PutMovers();
    form.Timer2Timer();
  }
  if (form.Lives != 4)
    state.SkipWithError("a mover touched the player: the level is not as planned");
}

// The enemies' tick and what the screen then takes: the areas it changed, composed with the cover,
// the strip and the beam bar into the window a screen keeps.
void BM_EnemyTickComposed(benchmark::State& state) {
  BusyLevel level;
  TForm1& form = level.Form();
  PixelImage window;
  level.Canvas().ComposeChanges(window);
  for (auto _ : state) {
    level.PutMovers();
    form.Timer2Timer();
    benchmark::DoNotOptimize(level.Canvas().ComposeChanges(window));
  }
  if (form.Lives != 4)
    state.SkipWithError("a mover touched the player: the level is not as planned");
}

void BM_WindowRepaint(benchmark::State& state) {
  BusyLevel level;
  for (auto _ : state) level.Canvas().RefreshWindow();
}

// Loading the last shipped level, file reading and every repaint it causes included: the wait
// between two levels.
void BM_LoadLevel(benchmark::State& state) {
  BusyLevel level;
  const std::string path = std::string(KORVALO_BENCH_DATA_DIR) + "/lev10.kvl";
  for (auto _ : state) level.Form().LoadLevel(path);
  if (!level.Shown().empty()) state.SkipWithError("the level did not load");
}

constexpr int kRepetitions = 15;

BENCHMARK(BM_PlayerTick)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(kRepetitions)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_PlayerTickAgainstAWall)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(kRepetitions)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_EnemyTick)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(kRepetitions)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_EnemyTickComposed)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(kRepetitions)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_WindowRepaint)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(kRepetitions)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_LoadLevel)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(kRepetitions)
    ->ReportAggregatesOnly(true);

}  // namespace
}  // namespace korvalo
