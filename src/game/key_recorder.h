// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/script_key_names.h"

namespace korvalo {

class TForm1;

// ---- The recorder -------------------------------------------------------------------------------
// Writes the keys a player presses, with their ticks, as a key script that `kvl play` replays.
//
// Tick n is the instant n x 100 ms of game time after the level's play began; a key at tick n
// reaches the game just before its player's step at that instant. A key pressed after the
// player's k-th step is therefore written at tick k + 1. While the game stands still (paused, or
// the cheat console open) game time goes on: such keys are counted on in 100 ms steps of the wall
// clock, and the first step after the game goes on again is one tick after the key that resumed
// it, as a restarted timer takes a whole interval.
//
// The phases of `bi` and `Timer5` are written at the level's first step, so that a replay starts
// them where they stood: a run through the pads replays to the same end.
//
// The file holds one level: a new game starts it afresh, and once the level is won it is complete
// and the recorder stops. It is written anew after every key, so it survives a closed window.
class KeyRecorder {
 public:
  // Milliseconds of the wall clock, from any origin.
  using WallClock = std::function<std::int64_t()>;

  KeyRecorder(TForm1& form, std::string path, WallClock wallClock);
  ~KeyRecorder();
  KeyRecorder(const KeyRecorder&) = delete;
  KeyRecorder& operator=(const KeyRecorder&) = delete;

  // Around the game's own key handler: the key is written before, its effect on the clock of
  // the game (pause, the console) is noted after.
  void KeyPressed(std::uint16_t key);
  void KeyHandled(std::uint16_t key);

  // False once the file could not be written; the game goes on without it.
  bool Writing() const { return writing_; }

 private:
  struct Stop {
    std::int32_t tick;
    std::int64_t wallMs;
  };

  void StepTaken();
  void FollowLevelStart(bool afterStep);
  void BeginLevel();
  std::int32_t TickNow() const;
  void AddKey(std::int32_t tick, std::uint16_t key);
  std::string LevelFile() const;
  void TimerSwitched(bool running, std::int32_t tick);
  void NotePhases();
  void Write();

  TForm1& form_;
  std::string path_;
  WallClock wallClock_;
  std::function<void()> playerStep_;  // Timer1's own handler, called first

  std::vector<std::string> lines_;
  std::int32_t seenSteps_ = 0;
  // Game time that the player's steps do not count: pauses and the restarts after them.
  std::int32_t offset_ = 0;
  std::optional<Stop> stopped_;
  std::int32_t lastTick_ = 0;
  bool runningBeforeKey_ = false;
  std::int64_t wallAtKey_ = 0;
  std::int32_t tickOfKey_ = 0;
  bool complete_ = false;
  bool writing_ = true;
};

// The environment variable that names the file to record into (read by the game's window, named
// in the file it writes). The command line stays as it is.
inline constexpr const char* kRecordVariable = "KORVALO_RECORD";

}  // namespace korvalo
