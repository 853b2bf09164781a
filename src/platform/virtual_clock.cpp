#include "platform/virtual_clock.h"

#include <algorithm>

namespace korvalo {

VirtualClock::Entry* VirtualClock::Find(const TTimer& timer) {
  for (auto& e : entries_) {
    if (e.timer == &timer) return &e;
  }
  return nullptr;
}

void VirtualClock::Add(TTimer& timer) { entries_.push_back(Entry{&timer}); }

void VirtualClock::Remove(TTimer& timer) {
  std::erase_if(entries_, [&](const Entry& e) { return e.timer == &timer; });
}

void VirtualClock::Start(TTimer& timer) {
  if (Entry* e = Find(timer)) {
    e->armed = true;
    e->due = now_ + timer.Interval();
  }
}

void VirtualClock::Stop(TTimer& timer) {
  if (Entry* e = Find(timer)) e->armed = false;
}

VirtualClock::Entry* VirtualClock::NextDue(std::int64_t limit) {
  Entry* next = nullptr;
  for (auto& e : entries_) {
    if (!e.armed || e.firing || e.due > limit) continue;
    if (next == nullptr || e.due < next->due) next = &e;
  }
  return next;
}

void VirtualClock::AdvanceTo(std::int64_t time) {
  while (Entry* e = NextDue(time)) {
    now_ = std::max(now_, e->due);
    TTimer* timer = e->timer;
    // Re-arm before the handler runs, so that a handler which stops or restarts its own timer
    // has the last word.
    e->due = now_ + std::max(timer->Interval(), 1);
    e->firing = true;
    // The flag drops even when the handler throws past a test that does not dispatch.
    struct Done {
      VirtualClock* clock;
      TTimer* timer;
      ~Done() {
        if (Entry* after = clock->Find(*timer)) after->firing = false;
      }
    } done{this, timer};
    if (dispatch_) {
      dispatch_([timer] { timer->Fire(); });
    } else {
      timer->Fire();
    }
  }
  now_ = std::max(now_, time);
}

}  // namespace korvalo
