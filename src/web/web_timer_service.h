// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "platform/timer_scheduler.h"

namespace korvalo {

// The game's timer scheduler on the browser's clock: one timeout of the page wakes it at the next
// due instant (milliseconds since the page started the game). A wake-up arms the next one once,
// after the handlers of its instant have run: each timeout set or cleared is a call into the
// browser, and a wake-up's handlers move the next due instant several times. A handler that
// waits for the page (a box) arms it before it waits, so the other timers go on ticking, as in a
// desktop box's own event loop. After every wake-up `afterWake` runs, so the screen shows the
// batch at once.
class WebTimerService : public TimerScheduler {
 public:
  WebTimerService(DispatchFn dispatch, std::function<void()> afterWake);
  ~WebTimerService() override;

  // The game has ended: no timer wakes it any more.
  void Shutdown();

  // While held, the page's timeouts tick nothing: the game sleeps in a sound, which stops every
  // timer as a synchronous sound does on the desktop. What fell due meanwhile ticks once the hold
  // ends, at most one late tick per timer.
  void Hold() { ++holds_; }
  void Release();
  bool Held() const { return holds_ > 0; }

  // A handler is about to wait for the page: the next wake-up is armed now, and every move of
  // the next due instant from here on arms at once.
  void BeforeWaiting();

 protected:
  std::int64_t CurrentTime() override;
  void NextDueMoved() override;
  void Fire(TTimer& timer) override;

 private:
  static void OnTimeout(void* self);
  void Wake();
  void Arm();
  std::int64_t Elapsed() const;

  DispatchFn dispatch_;
  std::function<void()> afterWake_;
  double start_;
  long timeout_ = 0;
  std::optional<std::int64_t> armedFor_;
  bool shutDown_ = false;
  bool deferring_ = false;  // within a wake-up's handlers, which have not waited for the page
  int holds_ = 0;
};

}  // namespace korvalo
