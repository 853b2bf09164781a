// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "levels/replay_game.h"

#include "platform/str_to_int.h"

namespace korvalo::levels {

namespace {

constexpr std::int64_t kDayMs = 24 * 60 * 60 * 1000;

Canvas& CanvasOf(FormCanvas* canvas, Canvas& blind) {
  return canvas != nullptr ? static_cast<Canvas&>(*canvas) : blind;
}

// The folder part of a level's path: where its neighbouring files are looked for. (No
// std::filesystem: the browser's library cannot build it.)
std::string FolderOf(const std::string& file) {
  const std::size_t slash = file.find_last_of('/');
  if (slash == std::string::npos) return {};
  return slash == 0 ? "/" : file.substr(0, slash);
}

}  // namespace

std::uint32_t ReplayHost::TimeOfDayMs() {
  return static_cast<std::uint32_t>(clock_.Now() % kDayMs);
}

ReplayGame::ReplayGame(const std::string& level, FormCanvas* canvas,
                       std::span<const TimerPhase> phases)
    : form_(Form1Services{clock_,
                          host_,
                          CanvasOf(canvas, blind_),
                          random_,
                          store_,
                          {"T", level},
                          FolderOf(level)}) {
  keyboard_.OnTimer = [this] { PressPendingKeys(); };
  if (canvas != nullptr) canvas->Attach(form_);
  form_.FormCreate();
  try {
    form_.FormShow();  // test mode: the level is laid out and its play begins
  } catch (const EConvertError& e) {
    if (!host_.messages.empty()) throw LevelError("the file cannot be read");
    throw LevelError(std::string("the loader stops: ") + e.what());
  }
  if (!host_.messages.empty()) throw LevelError("the file cannot be read");
  for (const TimerPhase& phase : phases) {
    for (TTimer* timer : {&form_.bi, &form_.Timer5}) {
      if (timer->Name() == phase.timer) clock_.SetDue(*timer, phase.ms);
    }
  }
}

void ReplayGame::Step(std::span<const std::uint16_t> keys) {
  ++tick_;
  pending_.assign(keys.begin(), keys.end());
  // At time 0 nothing is due; later the keyboard's own tick presses the keys.
  if (tick_ == 0) PressPendingKeys();
  clock_.AdvanceTo(tick_ * kTickMs);
}

void ReplayGame::PressPendingKeys() {
  for (const std::uint16_t key : pending_) form_.FormKeyDown(key);
  pending_.clear();
}

PlayEnd ReplayGame::End() const {
  if (host_.offers > 0) return PlayEnd::GameOver;
  if (host_.closed) return PlayEnd::LeftWindow;
  // The step that finds every dot eaten shows "Gewonnen" and starts the timer to the next level.
  if (form_.win.Enabled()) return PlayEnd::Won;
  return PlayEnd::Running;
}

namespace {

// The window's timers in creation order.
template <typename Form>
auto TimersOf(Form& f) {
  return std::array{&f.Timer1, &f.Timer2, &f.Timer3, &f.start, &f.win, &f.bi, &f.Timer4, &f.Timer5};
}

}  // namespace

ReplayState ReplayGame::Save() const {
  ReplayState s{GameSnapshot::Of(form_), {}, clock_, tick_, host_.offers, host_.closed};
  const auto timers = TimersOf(form_);
  for (std::size_t i = 0; i < timers.size(); ++i) {
    s.timers[i] = {timers[i]->Enabled(), timers[i]->Interval()};
  }
  return s;
}

// The timers are set first, which tells the clock; then the clock is put back as it was, with
// every timer's next tick where it stood.
void ReplayGame::Restore(const ReplayState& s) {
  s.game.ApplyTo(form_);
  const auto timers = TimersOf(form_);
  for (std::size_t i = 0; i < timers.size(); ++i) {
    timers[i]->SetInterval(s.timers[i].interval);
    timers[i]->SetEnabled(s.timers[i].enabled);
  }
  clock_ = s.clock;
  tick_ = s.tick;
  host_.offers = s.offers;
  host_.closed = s.closed;
}

PlayResult Summarize(const ReplayGame& game) {
  const TForm1& f = game.Form();
  PlayResult r;
  r.end = game.End();
  r.tick = game.Tick();
  r.steps = f.PlayTicks;
  r.lives = f.Lives;
  r.score = f.Score;
  r.displayScore = f.DisplayScore;
  r.level = f.Level;
  for (int n = 1; n <= TForm1::kDots; ++n) {
    if (f.Dot(n).Visible()) r.dots.push_back({f.Dot(n).Left(), f.Dot(n).Top()});
  }
  r.dotsLeft = static_cast<int>(r.dots.size());
  r.player = {f.PlayerX, f.PlayerY};
  r.enemies.push_back({f.Enemy1X, f.Enemy1Y});
  if (f.HasEnemy2 == 1) r.enemies.push_back({f.Enemy2X, f.Enemy2Y});
  if (f.HasCroc == 1) r.crocodile = Position{f.CrocX, f.CrocY};
  if (f.HasSnake == 1) r.snake = Position{f.SnakeX, f.SnakeY};
  r.messages = game.GameHost().messages;
  return r;
}

std::int32_t StepWithScript(ReplayGame& game, const KeyScript& script, std::size_t& next) {
  const std::int32_t tick = game.Tick() + 1;
  std::vector<std::uint16_t> keys;
  for (; next < script.keys.size() && script.keys[next].tick <= tick; ++next) {
    keys.push_back(script.keys[next].key);
  }
  game.Step(keys);
  return tick;
}

PlayResult PlayScript(ReplayGame& game, const KeyScript& script,
                      std::optional<std::int32_t> untilTick) {
  const std::int32_t until = untilTick.value_or(script.LastTick() + kTicksAfterLastKey);
  std::size_t next = 0;
  PlayEnd end = PlayEnd::Running;
  while (end == PlayEnd::Running) {
    const std::int32_t tick = StepWithScript(game, script, next);
    end = game.End();
    if (end == PlayEnd::Running && tick >= until) end = PlayEnd::UntilTick;
  }
  PlayResult result = Summarize(game);
  result.end = end;
  result.keysPlayed = next;
  result.keysTotal = script.keys.size();
  return result;
}

}  // namespace korvalo::levels
