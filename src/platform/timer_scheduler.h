// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "platform/timer.h"

namespace korvalo {

// The one place that decides when the window's timers tick. Switching a timer on starts a fresh
// interval from the current instant; timers due at the same instant fire in creation order; a
// handler that is still running is never entered again (a box it opened runs the other timers
// inside it), and it gets at most one late tick once it returns. A timer switched on inside a
// handler counts from the instant being dispatched, so timers started together share their beat.
//
// Tests and replays drive it by hand in virtual time (AdvanceTo). The game drives it from one
// system timer that wakes it at the next due instant (WakeAt), and tells it the time between
// ticks (CurrentTime).
class TimerScheduler : public TimerService {
 public:
  using DispatchFn = std::function<void(const std::function<void()>&)>;

  TimerScheduler() = default;
  TimerScheduler(const TimerScheduler&) = default;
  TimerScheduler& operator=(const TimerScheduler&) = default;
  ~TimerScheduler() override = default;

  // The instant being dispatched while a handler runs; between ticks the latest time known.
  std::int64_t Now() const { return now_; }

  // Time passes through every instant up to `time`: a timer ticks at each of its beats on the way.
  void AdvanceBy(std::int64_t ms) { AdvanceTo(now_ + ms); }
  void AdvanceTo(std::int64_t time);
  // The program woke at `time`: what fell due meanwhile ticks, but a timer that missed whole
  // beats (the process was held up) ticks once, at `time`, and beats on from there.
  void WakeAt(std::int64_t time);

  // The earliest instant at which a timer may tick, leaving out handlers still running; none
  // while no timer runs.
  std::optional<std::int64_t> NextDue() const;
  // The next tick of a running timer; none for a stopped one.
  std::optional<std::int64_t> DueOf(const TTimer& timer) const;
  // Moves the next tick of a running timer to `due` (not before now); its beat goes on from
  // there. For a replay that starts a timer in the phase a recording found it in.
  void SetDue(const TTimer& timer, std::int64_t due);

  // Every tick runs through this, as through the program's event dispatch; by default it just
  // runs the handler.
  void SetDispatch(DispatchFn dispatch) { dispatch_ = std::move(dispatch); }

  void Add(TTimer& timer) override;
  void Remove(TTimer& timer) override;
  void Start(TTimer& timer) override;
  void Stop(TTimer& timer) override;
  std::optional<std::int64_t> NextTickIn(const TTimer& timer) const override;

 protected:
  // The time outside any handler, in the milliseconds of the instants; by hand: the last time
  // advanced to.
  virtual std::int64_t CurrentTime() { return now_; }
  // The earliest due instant may have moved: a driver arms its wake-up here. Called before each
  // handler runs, so a box that the handler opens stops no timer.
  virtual void NextDueMoved() {}
  // Runs one tick through the dispatch.
  virtual void Fire(TTimer& timer);

 private:
  struct Entry {
    TTimer* timer;
    bool armed = false;
    bool firing = false;
    std::int64_t due = 0;
  };
  Entry* Find(const TTimer& timer);
  const Entry* Find(const TTimer& timer) const;
  Entry* NextDueBy(std::int64_t limit);

  DispatchFn dispatch_;
  std::int64_t now_ = 0;
  int running_ = 0;             // handlers on the stack
  std::vector<Entry> entries_;  // creation order
};

}  // namespace korvalo
