// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// kvl play's engine: when keys reach the game, how a run ends, that it repeats itself to the byte,
// that one key a tick later changes a recorded run, and that the solver's way of stepping the game
// by hand is the clock's.
#include <gtest/gtest.h>

#include <future>
#include <random>
#include <sstream>
#include <thread>

#include "core/level_fixture.h"
#include "levels/game_snapshot.h"
#include "levels/key_script.h"
#include "levels/play_report.h"
#include "levels/replay.h"
#include "levels/solver.h"

namespace korvalo::levels {
namespace {

using korvalo::testing::LevelLinesFor;
using korvalo::testing::TempDir;
using korvalo::testing::WriteLines;

constexpr std::int32_t kStartX = 100, kStartY = 200;

KeyScript Script(const std::string& text) {
  std::istringstream in(text);
  return ParseKeyScript(in);
}

std::string ShippedLevel(int n) {
  return std::string(KORVALO_GAME_DATA_DIR) + "/lev" + std::to_string(n) + ".kvl";
}
std::string SolutionFile(int n) {
  return std::string(KORVALO_GAME_DATA_DIR) + "/solutions/lev" + std::to_string(n) + ".keys";
}

PlayOptions Until(std::int32_t tick) {
  PlayOptions o;
  o.untilTick = tick;
  o.paint = false;
  return o;
}

// An open field: the player at 100, 200, the enemy far off at 500, 40, no walls but the border.
// `trapRight` puts the trap 25 pixels right of the player, where its second step right ends.
class OpenField : public ::testing::Test {
 protected:
  std::string Level(bool trapRight = false) {
    std::map<int, std::string> changes;
    if (trapRight) changes = {{98, std::to_string(kStartX + 25)}, {99, std::to_string(kStartY)}};
    const std::string file = dir_.File("open.kvl");
    WriteLines(file, LevelLinesFor(kStartX, kStartY, changes));
    return file;
  }

 private:
  TempDir dir_;
};

TEST_F(OpenField, AKeyAtTickNIsFirstSeenByThePlayersStepAtTickN) {
  const std::string level = Level();
  const struct {
    std::string script;
    std::int32_t until;
    std::int32_t playerX;
  } cases[] = {
      {"5 Right", 4, kStartX},            // pressed, not yet stepped
      {"5 Right", 5, kStartX + 7},        // the step at tick 5 takes it
      {"5 Right", 9, kStartX + 35},       // and every step after it
      {"0 Right", 1, kStartX + 7},        // tick 0 is before the first step
      {"3 Right\n3 S", 6, kStartX},       // keys of one tick in their order: the stop wins
      {"3 Right\n5 Q", 8, kStartX + 14},  // any other key stops
  };
  for (const auto& c : cases) {
    const PlayResult r = Play(level, Script(c.script), Until(c.until));
    EXPECT_EQ(r.player.x, c.playerX) << c.script << " until " << c.until;
    EXPECT_EQ(r.player.y, kStartY) << c.script;
    EXPECT_EQ(r.tick, c.until);
    EXPECT_EQ(r.end, PlayEnd::UntilTick);
  }
}

// P stops the game's timers before the step of its tick; the P that resumes them restarts them,
// and the first step comes a whole interval later, on the next tick.
TEST_F(OpenField, GameTimeGoesOnWhileThePlayerStepsArePaused) {
  const PlayResult r = Play(Level(), Script("1 Right\n3 P\n10 P\n"), Until(12));
  EXPECT_EQ(r.steps, 4);  // ticks 1, 2, 11, 12
  EXPECT_EQ(r.tick, 12);
  EXPECT_EQ(r.player.x, kStartX + 2 * 7);  // P, like every key, stops the player
}

TEST_F(OpenField, RunsEndWithTheGameOrAfterTheLastKey) {
  // Four walks into the trap cost the four lives; the game ends on the last.
  const PlayResult over = Play(Level(true), Script("1 Right\n3 Right\n5 Right\n7 Right\n"), {});
  EXPECT_EQ(over.end, PlayEnd::GameOver);
  EXPECT_EQ(over.tick, 8);
  EXPECT_EQ(over.lives, 0);
  EXPECT_EQ(over.keysPlayed, 4u);

  const PlayResult idle = Play(Level(), Script("7 Up\n7 S\n"), Until(20));
  EXPECT_EQ(idle.tick, 20);
  PlayOptions byDefault;
  byDefault.paint = false;
  EXPECT_EQ(Play(Level(), Script("7 Up\n7 S\n"), byDefault).tick, 7 + kTicksAfterLastKey);
  EXPECT_EQ(Play(Level(), Script("# none\n"), byDefault).tick, kTicksAfterLastKey);

  // A run cut short leaves the later keys unplayed.
  const PlayResult cut = Play(Level(), Script("2 Up\n30 Down\n"), Until(10));
  EXPECT_EQ(cut.keysPlayed, 1u);
  EXPECT_EQ(cut.keysTotal, 2u);
}

// The solver's script, written as a file and read back, wins on the real clock and surface at the
// tick the search saw the win.
TEST_F(OpenField, TheSolversScriptWinsTheReplay) {
  SolveOptions options;
  options.beamWidth = 60;
  const Solution solution = Solve(Level(), options);
  ASSERT_TRUE(solution.won);
  const PlayResult r = Play(Level(), Script(KeyScriptText(solution.script)), {});
  EXPECT_EQ(r.end, PlayEnd::Won);
  EXPECT_EQ(r.tick, solution.tick);
  EXPECT_EQ(r.lives, 4);
  EXPECT_EQ(r.dotsLeft, 0);
}

// An editor runs the search on a worker and cancels it from its window's thread. Here the search
// waits at tick 3 until the flag is set, so it must stop before tick 4.
TEST_F(OpenField, ASearchCancelledFromAnotherThreadStopsBeforeItsNextTick) {
  std::atomic<bool> cancel = false;
  std::promise<void> atTick3, cancelled;
  std::vector<std::int32_t> ticks;
  SolveOptions options;
  options.beamWidth = 60;
  options.progressEvery = 1;
  options.cancel = &cancel;
  options.progress = [&](const SolveProgress& p) {
    ticks.push_back(p.tick);
    if (p.tick == 3) {
      atTick3.set_value();
      cancelled.get_future().wait();
    }
  };
  std::future<Solution> search =
      std::async(std::launch::async, [&] { return SolveTrying(Level(), options, 5); });
  atTick3.get_future().wait();
  cancel = true;
  cancelled.set_value();
  const Solution solution = search.get();
  EXPECT_TRUE(solution.cancelled);
  EXPECT_FALSE(solution.won);
  EXPECT_EQ(solution.tick, 3);
  EXPECT_EQ(solution.seed, 0u) << "no further seed is tried";
  EXPECT_EQ(ticks, (std::vector<std::int32_t>{1, 2, 3}));
}

// Two searches side by side on two threads find what one finds alone: they share nothing.
TEST_F(OpenField, SearchesOnTwoThreadsFindWhatOneFindsAlone) {
  SolveOptions options;
  options.beamWidth = 60;
  const std::string level = Level();
  const Solution alone = Solve(level, options);
  ASSERT_TRUE(alone.won);
  Solution a, b;
  std::thread first([&] { a = Solve(level, options); });
  std::thread second([&] { b = Solve(level, options); });
  first.join();
  second.join();
  EXPECT_EQ(KeyScriptText(a.script), KeyScriptText(alone.script));
  EXPECT_EQ(KeyScriptText(b.script), KeyScriptText(alone.script));
}

TEST(Replay, ALevelThatCannotBeLaidOutIsAnError) {
  TempDir dir;
  WriteLines(dir.File("bad.kvl"), {"12", "x"});
  EXPECT_THROW(Play(dir.File("missing.kvl"), {}, {}), LevelError);
  EXPECT_THROW(Play(dir.File("bad.kvl"), {}, {}), LevelError);
}

// The trap flash seeds its random draws from the time of day, which runs with the virtual clock:
// the screen of a replay is the same to the pixel every time.
TEST(Replay, TheSameScriptGivesTheSameEndAndTheSameScreen) {
  const KeyScript script = ReadKeyScript(SolutionFile(10));
  PlayOptions options;
  options.untilTick = script.keys[script.keys.size() / 2].tick;
  options.image = true;
  const PlayedGame first = Play(ShippedLevel(10), script, options);
  const PlayedGame second = Play(ShippedLevel(10), script, options);
  EXPECT_EQ(PlayResultJson(first), PlayResultJson(second));
  EXPECT_FALSE(first.image.Empty());
  EXPECT_TRUE(first.image.pixels == second.image.pixels);
}

// The replay really drives the game: the recorded win of level 3 no longer comes the same way
// when a single key of it is pressed one tick later.
TEST(Replay, OneKeyOneTickLaterChangesTheEndOfARecordedRun) {
  const KeyScript script = ReadKeyScript(SolutionFile(3));
  const PlayResult recorded = Play(ShippedLevel(3), script, {});
  ASSERT_EQ(recorded.end, PlayEnd::Won);
  for (const std::size_t which : {std::size_t{0}, script.keys.size() / 2}) {
    KeyScript later = script;
    later.keys[which].tick += 1;  // still in order: the next key is at least a tick later
    ASSERT_TRUE(which + 1 == later.keys.size() ||
                later.keys[which].tick <= later.keys[which + 1].tick);
    const PlayResult changed = Play(ShippedLevel(3), later, {});
    EXPECT_NE(PlayResultJson(changed), PlayResultJson(recorded)) << "key " << which;
  }
}

// The solver tries each tick many ways, setting the game back to the state before it: the same
// keys must lead through the same states again, on the levels with a crocodile, the pads and
// the snake, and also after a state where the game was over.
TEST(Replay, ASavedStateLeadsThroughTheSameStatesAgain) {
  for (const int n : {4, 5, 9, 10}) {
    ReplayGame game(ShippedLevel(n), nullptr);
    std::mt19937 random(static_cast<unsigned>(n));
    const std::uint16_t keys[] = {VK_LEFT, VK_RIGHT, VK_UP, VK_DOWN, VK_HOME, VK_NEXT, 'S'};
    std::vector<std::vector<std::uint16_t>> pressed;
    std::vector<GameSnapshot> states;
    ReplayState saved;
    for (std::int32_t tick = 0; tick <= 900 && game.End() == PlayEnd::Running; ++tick) {
      std::vector<std::uint16_t> now;
      if (random() % 4 == 0) now.push_back(keys[random() % std::size(keys)]);
      game.Step(now);
      if (tick == 100) saved = game.Save();
      pressed.push_back(now);
      states.push_back(GameSnapshot::Of(game.Form()));
    }
    ASSERT_GT(states.size(), 200u) << "level " << n;
    const PlayEnd end = game.End();
    game.Restore(saved);
    for (std::size_t tick = 101; tick < states.size(); ++tick) {
      game.Step(pressed[tick]);
      ASSERT_EQ(game.Tick(), static_cast<std::int32_t>(tick));
      ASSERT_TRUE(states[tick].SamePlay(GameSnapshot::Of(game.Form())))
          << "level " << n << ", tick " << tick;
    }
    EXPECT_EQ(game.End(), end) << "level " << n;
  }
}

}  // namespace
}  // namespace korvalo::levels
