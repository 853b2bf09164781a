// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/timer.h"

#include <utility>

namespace korvalo {

// Registers a timer with its service for life and forwards only real changes, so repeated calls
// never restart the beat.
TTimer::TTimer(TimerService& service, std::string name, int interval, bool enabled)
    : service_(service), name_(std::move(name)), interval_(interval), enabled_(enabled) {
  service_.Add(*this);
  // Must follow Add: TimerScheduler::Start ignores a timer it cannot find.
  if (enabled_) service_.Start(*this);
}

TTimer::~TTimer() {
  service_.Remove(*this);
}

void TTimer::SetEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  if (enabled_) {
    service_.Start(*this);
  } else {
    service_.Stop(*this);
  }
}

void TTimer::SetInterval(int interval) {
  if (interval == interval_) return;
  interval_ = interval;
  // A stopped timer just keeps the value for its next Start.
  if (enabled_) {
    service_.Stop(*this);
    service_.Start(*this);
  }
}

}  // namespace korvalo
