// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/timer_scheduler.h"

namespace korvalo {

// The tests' clock: the game's timer scheduler, moved by hand. A handler may advance it itself (a
// modal box held open for a while): other timers fire inside it, the running one does not, and it
// gets at most one late tick once it returns.
using VirtualClock = TimerScheduler;

}  // namespace korvalo
