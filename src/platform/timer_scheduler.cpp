// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/timer_scheduler.h"

#include <algorithm>

namespace korvalo {

TimerScheduler::Entry* TimerScheduler::Find(const TTimer& timer) {
  for (auto& e : entries_) {
    if (e.timer == &timer) return &e;
  }
  return nullptr;
}

const TimerScheduler::Entry* TimerScheduler::Find(const TTimer& timer) const {
  return const_cast<TimerScheduler*>(this)->Find(timer);
}

void TimerScheduler::Add(TTimer& timer) {
  entries_.push_back(Entry{&timer});
}

void TimerScheduler::Remove(TTimer& timer) {
  std::erase_if(entries_, [&](const Entry& e) { return e.timer == &timer; });
  NextDueMoved();
}

void TimerScheduler::Start(TTimer& timer) {
  Entry* e = Find(timer);
  if (e == nullptr) return;
  // Inside a handler the interval counts from the instant being dispatched, outside from now.
  if (running_ == 0) now_ = std::max(now_, CurrentTime());
  e->armed = true;
  e->due = now_ + timer.Interval();
  NextDueMoved();
}

void TimerScheduler::Stop(TTimer& timer) {
  if (Entry* e = Find(timer)) e->armed = false;
  NextDueMoved();
}

std::optional<std::int64_t> TimerScheduler::DueOf(const TTimer& timer) const {
  const Entry* e = Find(timer);
  if (e == nullptr || !e->armed) return std::nullopt;
  return e->due;
}

std::optional<std::int64_t> TimerScheduler::NextTickIn(const TTimer& timer) const {
  const std::optional<std::int64_t> due = DueOf(timer);
  if (!due) return std::nullopt;
  return *due - now_;
}

void TimerScheduler::SetDue(const TTimer& timer, std::int64_t due) {
  Entry* e = Find(timer);
  if (e == nullptr || !e->armed) return;
  e->due = std::max(due, now_);
  NextDueMoved();
}

std::optional<std::int64_t> TimerScheduler::NextDue() const {
  std::optional<std::int64_t> next;
  for (const auto& e : entries_) {
    if (e.armed && !e.firing && (!next || e.due < *next)) next = e.due;
  }
  return next;
}

TimerScheduler::Entry* TimerScheduler::NextDueBy(std::int64_t limit) {
  Entry* next = nullptr;
  for (auto& e : entries_) {
    if (!e.armed || e.firing || e.due > limit) continue;
    if (next == nullptr || e.due < next->due) next = &e;
  }
  return next;
}

void TimerScheduler::Fire(TTimer& timer) {
  if (dispatch_) {
    dispatch_([&timer] { timer.Fire(); });
  } else {
    timer.Fire();
  }
}

void TimerScheduler::AdvanceTo(std::int64_t time) {
  while (Entry* e = NextDueBy(time)) {
    now_ = std::max(now_, e->due);
    TTimer* timer = e->timer;
    // The next tick is set before the handler runs, so that a handler which stops or restarts
    // its own timer has the last word. A late tick keeps the beat when it can, else the beat
    // starts afresh from it.
    const std::int64_t interval = std::max(timer->Interval(), 1);
    e->due = e->due + interval > now_ ? e->due + interval : now_ + interval;
    e->firing = true;
    NextDueMoved();
    // The flag drops even when the handler throws past a test that does not dispatch.
    struct Done {
      TimerScheduler* scheduler;
      TTimer* timer;
      ~Done() {
        --scheduler->running_;
        if (Entry* after = scheduler->Find(*timer)) after->firing = false;
        scheduler->NextDueMoved();
      }
    } done{this, timer};
    ++running_;
    Fire(*timer);
  }
  now_ = std::max(now_, time);
}

void TimerScheduler::WakeAt(std::int64_t time) {
  for (auto& e : entries_) {
    if (e.armed && !e.firing && e.due + std::max(e.timer->Interval(), 1) <= time) e.due = time;
  }
  AdvanceTo(time);
}

}  // namespace korvalo
