// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "platform/timer_scheduler.h"

namespace korvalo {

// The game's timer scheduler on the browser's clock: one timeout of the page wakes it at the next
// due instant (milliseconds since the page started the game), armed before each handler runs as
// on the desktop. After every wake-up `afterWake` runs, so the screen shows the batch at once.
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
  int holds_ = 0;
};

}  // namespace korvalo
