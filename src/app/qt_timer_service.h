// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <cstdint>
#include <optional>

#include "platform/timer_scheduler.h"

namespace korvalo {

// The game's timer scheduler on the wall clock: one precise single-shot QTimer wakes it at the
// next due instant (milliseconds since this object was made), and every tick goes through
// `dispatch`, the event boundary. The wake-up is armed before each handler runs: Qt does not
// deliver a timer's tick again while its slot still runs, and a box opened inside a tick (a lost
// life, the high-score offer) must not stop the other timers.
class QtTimerService : public QObject, public TimerScheduler {
 public:
  explicit QtTimerService(DispatchFn dispatch);
  ~QtTimerService() override;

 protected:
  std::int64_t CurrentTime() override;
  void NextDueMoved() override;
  void Fire(TTimer& timer) override;

 private:
  void Wake();
  void Arm();

  DispatchFn dispatch_;
  QElapsedTimer clock_;
  QTimer wake_;
  std::optional<std::int64_t> armedFor_;
  // A key or menu command that switches several timers on reads the clock once, so they share
  // their beat; the reading is dropped when control is back in an event loop.
  std::optional<std::int64_t> eventTime_;
  bool shutting_ = false;
};

}  // namespace korvalo
