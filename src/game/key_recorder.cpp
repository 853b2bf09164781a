// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/key_recorder.h"

#include <algorithm>
#include <cstdio>
#include <fstream>

#include "game/form1.h"

namespace korvalo {

namespace {

constexpr std::int64_t kTickMs = 100;

}  // namespace

KeyRecorder::KeyRecorder(TForm1& form, std::string path, WallClock wallClock)
    : form_(form), path_(std::move(path)), wallClock_(std::move(wallClock)) {
  // Every player's step passes here after the game's own handler, so a level's start and its win
  // are seen on the step they happen.
  playerStep_ = std::move(form_.Timer1.OnTimer);
  form_.Timer1.OnTimer = [this] {
    if (playerStep_) playerStep_();
    StepTaken();
  };
  seenSteps_ = form_.PlayTicks;
  BeginLevel();
}

KeyRecorder::~KeyRecorder() {
  form_.Timer1.OnTimer = std::move(playerStep_);
}

void KeyRecorder::KeyPressed(std::uint16_t key) {
  FollowLevelStart(false);
  if (complete_) return;
  runningBeforeKey_ = form_.Timer1.Enabled();
  wallAtKey_ = wallClock_();
  tickOfKey_ = TickNow();
  AddKey(tickOfKey_, key);
  Write();
}

void KeyRecorder::KeyHandled(std::uint16_t key) {
  if (complete_) return;
  const bool running = form_.Timer1.Enabled();
  if (key == VK_C && running == runningBeforeKey_) {
    // The console switched the game's timers and switched them back when it was closed; the
    // replay has no console, so its closing is a second C at the tick it happened.
    const std::int32_t closed =
        tickOfKey_ + static_cast<std::int32_t>((wallClock_() - wallAtKey_) / kTickMs);
    TimerSwitched(!running, tickOfKey_);
    AddKey(closed, VK_C);
    TimerSwitched(running, closed);
    Write();
  } else if (running != runningBeforeKey_) {
    TimerSwitched(running, tickOfKey_);
  }
}

// A pause started: later keys count on from here by the wall clock. The game went on: its next
// step comes one tick after `tick`.
void KeyRecorder::TimerSwitched(bool running, std::int32_t tick) {
  if (running) {
    offset_ = tick - form_.PlayTicks;
    stopped_.reset();
  } else {
    stopped_ = Stop{tick, wallClock_()};
  }
}

void KeyRecorder::StepTaken() {
  FollowLevelStart(true);
  if (form_.PlayTicks == 1 && !complete_) NotePhases();
  if (complete_ || !form_.win.Enabled()) return;
  // This step won the level: the recording is complete.
  complete_ = true;
  lines_.push_back("# won at tick " + std::to_string(form_.PlayTicks + offset_));
  Write();
}

// At the first step, the instant of tick 1 + offset: where the timers that beat on their own
// have their first tick after tick 0, as 1 to one interval.
void KeyRecorder::NotePhases() {
  const std::int64_t sinceTickZero = (std::int64_t{1} + offset_) * kTickMs;
  std::vector<std::string> phases;
  for (const TTimer* timer : {&form_.bi, &form_.Timer5}) {
    const std::optional<std::int64_t> next = timer->NextTickIn();
    const std::int64_t interval = std::max(timer->Interval(), 1);
    if (!next) continue;
    const std::int64_t phase = ((*next + sinceTickZero - 1) % interval + interval) % interval + 1;
    phases.push_back(PhaseLine(timer->Name(), phase));
  }
  lines_.insert(lines_.begin(), phases.begin(), phases.end());
  Write();
}

// A level's play begins where the count of steps starts again from nothing.
void KeyRecorder::FollowLevelStart(bool afterStep) {
  const std::int32_t steps = form_.PlayTicks;
  const bool restarted = afterStep ? steps != seenSteps_ + 1 : steps < seenSteps_;
  seenSteps_ = steps;
  if (restarted && !complete_) BeginLevel();
}

void KeyRecorder::BeginLevel() {
  offset_ = 0;
  stopped_.reset();
  lastTick_ = 0;
  lines_.clear();
  Write();
}

// Test mode names its file; a normal game starts with the first level.
std::string KeyRecorder::LevelFile() const {
  if (form_.ParamStr(1) == "T") return form_.ParamStr(2);
  return "lev" + std::to_string(std::max(form_.Level, 1)) + ".kvl";
}

std::int32_t KeyRecorder::TickNow() const {
  std::int32_t tick = form_.PlayTicks + 1 + offset_;
  if (!form_.Timer1.Enabled() && stopped_) {
    tick = stopped_->tick + static_cast<std::int32_t>((wallClock_() - stopped_->wallMs) / kTickMs);
  }
  return std::max(tick, lastTick_);
}

void KeyRecorder::AddKey(std::int32_t tick, std::uint16_t key) {
  lastTick_ = std::max(tick, lastTick_);
  lines_.push_back(KeyScriptLine(lastTick_, key));
}

void KeyRecorder::Write() {
  if (!writing_) return;
  std::ofstream out(path_, std::ios::trunc);
  out << "# Recorded by playing " << LevelFile() << " in korvalo2 (" << kRecordVariable << ").\n"
      << "# Replay it with: kvl play " << LevelFile() << " " << path_ << "\n";
  for (const std::string& line : lines_) out << line << "\n";
  out.flush();
  if (!out) {
    writing_ = false;
    std::fprintf(stderr, "korvalo2: cannot write the key recording %s; not recording\n",
                 path_.c_str());
  }
}

}  // namespace korvalo
