// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "kvl/soak.h"

#include <array>
#include <chrono>
#include <ctime>
#include <optional>
#include <random>

#include "levels/replay.h"
#include "paint/pixel_canvas.h"
#include "render/qt_text_painter.h"

namespace korvalo::levels {

namespace {

// A player who mashes keys: about one key in six ticks, a step in any direction or a stop.
constexpr std::array<std::uint16_t, 9> kRandomKeys{VK_LEFT, VK_RIGHT, VK_UP,   VK_DOWN, VK_HOME,
                                                   VK_END,  VK_PRIOR, VK_NEXT, 'S'};
constexpr int kOneKeyIn = 6;
// A game that neither ends nor is won stops after five minutes, so every level gets its turn.
constexpr std::int64_t kGameCapTicks = 3000;

}  // namespace

// Both sides are in milliseconds: 3600000 ms of game in 20 s gives 180. With no time measured it
// returns 0 instead of dividing by zero.
double SoakReport::TimesFasterThanRealTime() const {
  return wallSeconds > 0 ? gameMs / (wallSeconds * 1000) : 0;
}

SoakReport Soak(const std::vector<std::string>& levels, const SoakOptions& options) {
  if (options.chaos) return ChaosSoak(levels, options);
  SoakReport report;
  // One generator serves all games, so a later game's keys depend on how many ticks the earlier
  // ones took.
  std::mt19937 random(options.seed);
  std::uniform_int_distribution<int> press(0, kOneKeyIn - 1);
  std::uniform_int_distribution<std::size_t> which(0, kRandomKeys.size() - 1);
  const auto budgetTicks = static_cast<std::int64_t>(options.hours * 3600 * 1000 / kTickMs);

  QtTextPainter text;
  const auto began = std::chrono::steady_clock::now();
  const std::clock_t cpuBegan = std::clock();
  while (report.ticks < budgetTicks) {
    // games is still the count of earlier games here, so the first game gets levels[0] and the
    // list starts over after its last level.
    const std::string& level = levels[static_cast<std::size_t>(report.games) % levels.size()];
    // Declared before game, which is given a pointer to it, so the canvas is destroyed after the
    // game.
    std::optional<PixelCanvas> canvas;
    if (options.paint) canvas.emplace(&text);
    ReplayGame game(level, canvas ? &*canvas : nullptr);
    ++report.games;
    std::int64_t ticks = 0;
    // The budget can end a game in the middle; it then counts in games but not as won, over or
    // capped.
    for (; game.End() == PlayEnd::Running && ticks < kGameCapTicks && report.ticks < budgetTicks;
         ++ticks, ++report.ticks) {
      // Drawn on every tick, pressed or not, and before press; another order would give other keys
      // for the same seed.
      const std::uint16_t key[1] = {kRandomKeys[which(random)]};
      const bool pressing = press(random) == 0;
      report.keys += pressing ? 1 : 0;
      game.Step(pressing ? std::span<const std::uint16_t>(key) : std::span<const std::uint16_t>());
    }
    report.won += game.End() == PlayEnd::Won ? 1 : 0;
    report.over += game.End() == PlayEnd::GameOver ? 1 : 0;
    report.capped += ticks >= kGameCapTicks ? 1 : 0;
  }
  report.gameMs = report.ticks * kTickMs;
  report.wallSeconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
  report.cpuSeconds = static_cast<double>(std::clock() - cpuBegan) / CLOCKS_PER_SEC;
  return report;
}

}  // namespace korvalo::levels
