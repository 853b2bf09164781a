// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "web/web_timer_service.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>

#include "web/page_calls.h"
#include "web/web_timeout.h"

namespace korvalo {

WebTimerService::WebTimerService(DispatchFn dispatch, std::function<void()> afterWake)
    : dispatch_(std::move(dispatch)),
      afterWake_(std::move(afterWake)),
      start_(emscripten_get_now()) {}

WebTimerService::~WebTimerService() {
  if (armedFor_) ClearTimeout(timeout_);
}

std::int64_t WebTimerService::Elapsed() const {
  return static_cast<std::int64_t>(std::floor(emscripten_get_now() - start_));
}

std::int64_t WebTimerService::CurrentTime() {
  const std::int64_t now = Elapsed();
  const std::optional<std::int64_t> next = NextDue();
  return next ? std::min(now, *next) : now;
}

void WebTimerService::Shutdown() {
  shutDown_ = true;
  if (armedFor_) ClearTimeout(timeout_);
  armedFor_.reset();
}

void WebTimerService::NextDueMoved() {
  if (!deferring_) Arm();
}

void WebTimerService::BeforeWaiting() {
  deferring_ = false;
  Arm();
}

void WebTimerService::Arm() {
  if (shutDown_) return;
  const std::optional<std::int64_t> next = NextDue();
  if (armedFor_ && armedFor_ == next) return;
  if (armedFor_) ClearTimeout(timeout_);
  armedFor_.reset();
  if (!next) return;
  armedFor_ = next;
  // Whole milliseconds, rounded up: the browser cuts a fraction off the delay and would wake
  // the game just before the instant, to find nothing due and wait once more, at least 4 ms,
  // as the browser makes timeouts set from timeouts wait.
  const double wait =
      std::ceil(std::max<double>(0, static_cast<double>(*next) - (emscripten_get_now() - start_)));
  timeout_ = SetTimeout(&WebTimerService::OnTimeout, wait, this);
}

void WebTimerService::OnTimeout(void* self) {
  static_cast<WebTimerService*>(self)->Wake();
}

void WebTimerService::Release() {
  if (holds_ > 0 && --holds_ == 0) Arm();
}

void WebTimerService::Wake() {
  armedFor_.reset();
  if (shutDown_) return;
  // Armed again when the hold ends.
  if (Held()) return;
  // A timeout that comes a moment early fires nothing and is armed again for the rest.
  const std::int64_t now = Elapsed();
  const std::optional<std::int64_t> due = NextDue();
  if (!due || *due > now) kvl_idle_wake();
  {
    // The handlers' moves of the next due instant are armed once, after them. A wake-up that
    // runs while another waits in a box ends with the moves arming at once again, as the waiting
    // one needs them.
    deferring_ = true;
    struct Done {
      bool& deferring;
      ~Done() { deferring = false; }
    } done{deferring_};
    WakeAt(now);
  }
  Arm();
  if (afterWake_) afterWake_();
}

void WebTimerService::Fire(TTimer& timer) {
  dispatch_([&timer] { timer.Fire(); });
}

}  // namespace korvalo
