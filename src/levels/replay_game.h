// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "dialogs/headless_form.h"
#include "game/form_canvas.h"
#include "levels/game_snapshot.h"
#include "levels/key_script.h"

// The replay of a game in virtual time, with no toolkit in it: kvl, the editor and the browser's
// page play the same solutions on the same game.
namespace korvalo::levels {

// The game time of one tick: the player's step comes every 100 ms.
inline constexpr std::int64_t kTickMs = 100;

// The level file cannot be laid out; what() says why.
class LevelError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Nobody at the screen: the high-score offer is answered No, messages are kept, and the time of
// day runs with the virtual clock, so the trap flash, which seeds the random source from it,
// flashes the same in every replay.
class ReplayHost : public QuietHost {
 public:
  explicit ReplayHost(const VirtualClock& clock) : clock_(clock) {}

  bool AskYesNo(const std::string&, const std::string&) override {
    ++offers;
    return false;
  }
  void CloseMainWindow() override { closed = true; }
  std::uint32_t TimeOfDayMs() override;

  int offers = 0;  // the only question of a game is the high-score offer at its end
  bool closed = false;

 private:
  const VirtualClock& clock_;
};

enum class PlayEnd { Running, Won, GameOver, LeftWindow, UntilTick };

// A replayed game as it stands after a tick: the window's state, its timers, the clock with every
// timer's next tick, and what the host was asked. Setting a game back to it and pressing the same
// keys leads through the same states again.
struct ReplayState {
  struct Timer {
    bool enabled;
    int interval;
  };
  GameSnapshot game;
  std::array<Timer, 8> timers;  // in creation order
  VirtualClock clock;
  std::int32_t tick;
  int offers;
  bool closed;
};

// The real game headless in virtual time, started as `korvalo2 T LEVEL` starts it: form created
// and shown at time 0, the level laid out and its play begun there. Tick n is the instant
// n x 100 ms after that; keys pressed at tick n reach the game at that instant, after everything
// due before it and before the timers due at it, so the player's step at tick n is the first to
// see them, and a timer a key switches on (P) runs its first interval from the instant.
class ReplayGame {
 public:
  // Paints on `canvas` when one is given (it is attached here), on nothing otherwise; the timers
  // that beat on their own start in the `phases` a recording found them in. Throws LevelError
  // when the level cannot be laid out.
  ReplayGame(const std::string& level, FormCanvas* canvas, std::span<const TimerPhase> phases = {});
  ReplayGame(const ReplayGame&) = delete;
  ReplayGame& operator=(const ReplayGame&) = delete;

  // Runs the next tick, pressing `keys` at it in their order. The first step is tick 0.
  void Step(std::span<const std::uint16_t> keys = {});
  // The last tick that has run; -1 before the first step.
  std::int32_t Tick() const { return tick_; }
  // Running until the level is won, the game is over or the player has left the window.
  PlayEnd End() const;

  // The state after the last tick, and back to it (a state saved from this same game); for a
  // search that tries one tick many ways.
  ReplayState Save() const;
  void Restore(const ReplayState& state);

  TForm1& Form() { return form_; }
  const TForm1& Form() const { return form_; }
  const ReplayHost& GameHost() const { return host_; }
  // The game's clock, for other windows whose timers run with the game's (the cheat console).
  TimerService& Timers() { return clock_; }

 private:
  void PressPendingKeys();

  BlindCanvas blind_;
  VirtualClock clock_;
  // The keyboard: a timer of the clock created before the window's, so that at every tick's
  // instant it comes first, before the window's timers due at the same instant.
  TTimer keyboard_{clock_, "keyboard", static_cast<int>(kTickMs), true};
  std::vector<std::uint16_t> pending_;
  ReplayHost host_{clock_};
  RandomSource random_;
  MemorySettingsStore store_;
  TForm1 form_;
  std::int32_t tick_ = -1;
};

inline constexpr std::int32_t kTicksAfterLastKey = 600;

struct Position {
  std::int32_t x = 0, y = 0;
};

// Where a replay ended and what the game showed there.
struct PlayResult {
  PlayEnd end = PlayEnd::Running;
  std::int32_t tick = 0;   // the tick the run ended on
  std::int32_t steps = 0;  // the player's steps in the level (PlayTicks)
  std::int32_t lives = 0, score = 0, displayScore = 0, level = 0;
  int dotsLeft = 0;
  std::vector<Position> dots;  // the dots not eaten yet
  Position player;
  std::vector<Position> enemies;
  std::optional<Position> crocodile, snake;
  std::size_t keysPlayed = 0, keysTotal = 0;
  std::vector<std::string> messages;
};

// The state of a game as a result, keys not counted.
PlayResult Summarize(const ReplayGame& game);

// Plays the game's next tick with the keys of `script` that are due at it, those from `next` on,
// and moves `next` past them; gives the tick. Every player of a key script steps so, whether it
// runs to the end at once or shows each tick as it comes.
std::int32_t StepWithScript(ReplayGame& game, const KeyScript& script, std::size_t& next);

// Plays `script` on `game` from its next tick until the level is won, the game is over, the
// player has left the window or the last tick has run (default: the last key's tick + 600).
PlayResult PlayScript(ReplayGame& game, const KeyScript& script,
                      std::optional<std::int32_t> untilTick);

}  // namespace korvalo::levels
