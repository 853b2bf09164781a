#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/timer.h"

namespace korvalo {

// Time that only moves when a test moves it. Advancing fires every timer that falls due, in
// order of due time and, at the same instant, in creation order. A handler may advance the clock
// itself (a modal box held open for a while): other timers fire inside it, the running one does
// not, and it gets at most one late tick once it returns.
class VirtualClock : public TimerService {
 public:
  std::int64_t Now() const { return now_; }

  void AdvanceBy(std::int64_t ms) { AdvanceTo(now_ + ms); }
  void AdvanceTo(std::int64_t time);

  // Every tick runs through this, as through the program's event dispatch; by default it just
  // runs the handler.
  void SetDispatch(std::function<void(const std::function<void()>&)> dispatch) {
    dispatch_ = std::move(dispatch);
  }

  void Add(TTimer& timer) override;
  void Remove(TTimer& timer) override;
  void Start(TTimer& timer) override;
  void Stop(TTimer& timer) override;

 private:
  struct Entry {
    TTimer* timer;
    bool armed = false;
    bool firing = false;
    std::int64_t due = 0;
  };
  Entry* Find(const TTimer& timer);
  Entry* NextDue(std::int64_t limit);

  std::function<void(const std::function<void()>&)> dispatch_;
  std::int64_t now_ = 0;
  std::vector<Entry> entries_;  // creation order
};

}  // namespace korvalo
