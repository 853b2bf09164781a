// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace korvalo {

class TTimer;

// What runs the timers: the timer scheduler, on the wall clock in the game and moved by hand in
// the tests. Switching a timer on starts a fresh interval, ticks never pile up (at most one late
// tick per timer), and timers due at the same instant fire in the order they were created.
class TimerService {
 public:
  virtual ~TimerService() = default;
  virtual void Add(TTimer& timer) = 0;  // in creation order
  virtual void Remove(TTimer& timer) = 0;
  virtual void Start(TTimer& timer) = 0;  // a fresh interval from now
  virtual void Stop(TTimer& timer) = 0;
  // Milliseconds from the current instant to the timer's next tick; none while it is off.
  virtual std::optional<std::int64_t> NextTickIn(const TTimer& timer) const = 0;
};

// A timer of a window: Interval in milliseconds, Enabled, and the OnTimer handler.
class TTimer {
 public:
  TTimer(TimerService& service, std::string name, int interval, bool enabled);
  ~TTimer();
  TTimer(const TTimer&) = delete;
  TTimer& operator=(const TTimer&) = delete;

  const std::string& Name() const { return name_; }
  int Interval() const { return interval_; }
  bool Enabled() const { return enabled_; }

  // Setting the state the timer already has changes nothing.
  void SetEnabled(bool enabled);
  void Toggle() { SetEnabled(!enabled_); }
  // A new interval of a running timer starts afresh.
  void SetInterval(int interval);

  // Milliseconds from the current instant to the next tick; none while the timer is off.
  std::optional<std::int64_t> NextTickIn() const { return service_.NextTickIn(*this); }

  // Called by the service when the interval has run out.
  void Fire() const {
    if (OnTimer) OnTimer();
  }

  std::function<void()> OnTimer;

 private:
  TimerService& service_;
  std::string name_;
  int interval_;
  bool enabled_;
};

}  // namespace korvalo
