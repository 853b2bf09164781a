// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/qt_timer_service.h"

#include <algorithm>
#include <cinttypes>

#include "app/startup_clock.h"

namespace korvalo {

QtTimerService::QtTimerService(DispatchFn dispatch) : dispatch_(std::move(dispatch)) {
  clock_.start();
  wake_.setSingleShot(true);
  wake_.setTimerType(Qt::PreciseTimer);
  connect(&wake_, &QTimer::timeout, this, [this] { Wake(); });
}

// The timers of the windows go before this: nothing is armed for them any more.
QtTimerService::~QtTimerService() {
  shutting_ = true;
}

// A key that comes after a timer's instant but before its wake-up is taken as of that instant, so
// the tick still comes first and keeps its instant.
std::int64_t QtTimerService::CurrentTime() {
  if (!eventTime_) {
    eventTime_ = clock_.elapsed();
    QMetaObject::invokeMethod(
        this, [this] { eventTime_.reset(); }, Qt::QueuedConnection);
  }
  const std::optional<std::int64_t> next = NextDue();
  return next ? std::min(*eventTime_, *next) : *eventTime_;
}

void QtTimerService::NextDueMoved() {
  if (!shutting_) Arm();
}

void QtTimerService::Arm() {
  const std::optional<std::int64_t> next = NextDue();
  if (!next) {
    wake_.stop();
    armedFor_.reset();
    return;
  }
  if (armedFor_ == next && wake_.isActive()) return;
  armedFor_ = next;
  // Qt's timer counts on the same monotonic clock from the moment it is started, which is not
  // before this reading: the wake-up never comes before the instant.
  wake_.start(static_cast<int>(std::clamp<std::int64_t>(*next - clock_.elapsed(), 0, INT32_MAX)));
}

void QtTimerService::Wake() {
  armedFor_.reset();
  const std::int64_t now = clock_.elapsed();
  if (std::FILE* log = PerfLog()) {
    const std::int64_t due = NextDue().value_or(now);
    std::fprintf(log, "wake %" PRId64 " %" PRId64 "\n", BootTimeMicroseconds(),
                 std::int64_t{clock_.nsecsElapsed()} / 1000 - due * 1000);
  }
  WakeAt(now);
  Arm();
}

void QtTimerService::Fire(TTimer& timer) {
  if (std::FILE* log = PerfLog()) {
    // When the tick came, and how late against the instant it stands for.
    std::fprintf(log, "tick %s %" PRId64 " %" PRId64 "\n", timer.Name().c_str(),
                 BootTimeMicroseconds(), std::int64_t{clock_.nsecsElapsed()} / 1000 - Now() * 1000);
  }
  dispatch_([&timer] { timer.Fire(); });
}

}  // namespace korvalo
