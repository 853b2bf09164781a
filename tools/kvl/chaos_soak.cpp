// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <algorithm>
#include <chrono>
#include <exception>
#include <fstream>
#include <optional>
#include <random>
#include <string>
#include <string_view>

#include "kvl/chaos_player.h"
#include "kvl/soak.h"
#include "paint/pixel_canvas.h"
#include "render/qt_text_painter.h"

namespace korvalo::levels {

namespace {

constexpr std::int64_t kSessionCapTicks = 6000;    // ten minutes in one window
constexpr std::int64_t kMemorySampleTicks = 6000;  // every ten minutes of game time
// The one message a sound game shows on its own: the player walked out of the window.
constexpr std::string_view kLeftTheWindow = "Willkommen in Amerika, damit ist das Spiel zu Ende";

}  // namespace

// Walks the status text word by word until the VmRSS: label; the number after it is in kB. Where
// the file does not open, as on a system without /proc, the loop never runs and the result is 0.
std::int64_t ResidentKb() {
  std::ifstream status("/proc/self/status");
  std::string word;
  while (status >> word) {
    if (word == "VmRSS:") {
      std::int64_t kb = 0;
      status >> kb;
      return kb;
    }
  }
  return 0;
}

// One generator, seeded once, serves all sessions, so what a session draws depends on the sessions
// before it. `levels` must hold at least one entry, because the session number is taken modulo its
// size.
SoakReport ChaosSoak(const std::vector<std::string>& levels, const SoakOptions& options) {
  SoakReport report;
  std::mt19937 random(options.seed);
  const auto budgetTicks = static_cast<std::int64_t>(options.hours * 3600 * 1000 / kTickMs);
  const auto sample = [&] { report.memory.push_back({report.ticks * kTickMs, ResidentKb()}); };

  QtTextPainter text;
  const auto began = std::chrono::steady_clock::now();
  sample();
  while (report.ticks < budgetTicks && report.error.empty()) {
    // With three levels, sessions 0, 1, 2 play them in order and session 3 starts again at the
    // first.
    const std::string& level = levels[static_cast<std::size_t>(report.sessions) % levels.size()];
    ++report.sessions;
    // Declared before the try block so that it outlives the game, which is handed a pointer to it.
    // When nothing is painted the game gets a null pointer instead.
    std::optional<PixelCanvas> canvas;
    if (options.paint) canvas.emplace(&text);
    try {
      ReplayGame game(level, canvas ? &*canvas : nullptr);
      ChaosPlayer player(game, random, report.chaos);
      std::int64_t ticks = 0;
      for (; !game.GameHost().closed && ticks < kSessionCapTicks && report.ticks < budgetTicks;
           ++ticks) {
        player.Tick();
        ++report.ticks;
        // Counts ticks over all sessions, so samples stay evenly spaced however short the single
        // windows are.
        if (report.ticks % kMemorySampleTicks == 0) sample();
      }
      report.over += game.GameHost().offers;
      report.capped += ticks >= kSessionCapTicks ? 1 : 0;
      report.windowsClosed += game.GameHost().closed ? 1 : 0;
      for (const std::string& message : game.GameHost().messages) {
        if (message != kLeftTheWindow) report.error = "the game showed \"" + message + "\"";
      }
    } catch (const std::exception& e) {
      // The player counts straight into report.chaos, so keys and clicks made before the throw are
      // kept; the session's offers, cap and closing are not added.
      report.error = e.what();
    }
  }
  // Levels are taken in turn, so 2 sessions over 5 levels opened 2 files, and 7 sessions opened
  // all 5.
  report.levelFilesOpened = static_cast<int>(
      std::min<std::size_t>(static_cast<std::size_t>(report.sessions), levels.size()));
  report.games = report.sessions + static_cast<int>(report.chaos.newGames);
  report.keys = report.chaos.keys;
  report.gameMs = report.ticks * kTickMs;
  sample();  // every window closed again
  report.wallSeconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
  return report;
}

}  // namespace korvalo::levels
