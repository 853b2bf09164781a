// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The game's timers on the wall clock: one system timer wakes the scheduler, and a modal box
// opened inside a tick (a lost life, the high-score offer) must not stop any of them.
#include "app/qt_timer_service.h"

#include <gtest/gtest.h>

#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <vector>

namespace korvalo {
namespace {

TEST(QtTimerService, ABoxOpenedInsideATickStopsNoTimer) {
  QtTimerService timers([](const std::function<void()>& handler) { handler(); });
  TTimer opener(timers, "opener", 100, true);
  TTimer sameBeat(timers, "sameBeat", 100, true);  // due at the opener's instant, after it
  TTimer fast(timers, "fast", 30, true);
  TTimer switchedOn(timers, "switchedOn", 100, false);
  std::vector<std::int64_t> openerAt, sameBeatAt, switchedOnAt;
  int sameBeatInBox = 0, fastInBox = 0;
  bool boxOpen = false;
  opener.OnTimer = [&] {
    openerAt.push_back(timers.Now());
    if (openerAt.size() > 1) return;
    QMessageBox box(QMessageBox::Information, "korvalo2", "Leben verloren");
    QTimer::singleShot(600, &box, &QDialog::accept);
    boxOpen = true;
    box.exec();
    boxOpen = false;
  };
  sameBeat.OnTimer = [&] {
    sameBeatAt.push_back(timers.Now());
    sameBeatInBox += boxOpen ? 1 : 0;
    if (sameBeatAt.size() == 1) switchedOn.SetEnabled(true);
  };
  fast.OnTimer = [&] { fastInBox += boxOpen ? 1 : 0; };
  switchedOn.OnTimer = [&] {
    switchedOnAt.push_back(timers.Now());
    switchedOn.SetEnabled(false);
  };

  ASSERT_TRUE(QTest::qWaitFor([&] { return openerAt.size() >= 3; }, 10'000));
  ASSERT_FALSE(sameBeatAt.empty());
  EXPECT_EQ(sameBeatAt.front(), openerAt[0]) << "the rest of the instant runs inside the box";
  EXPECT_GE(sameBeatInBox, 3);
  EXPECT_GE(fastInBox, 5);
  EXPECT_EQ(switchedOnAt, std::vector<std::int64_t>{openerAt[0] + 100})
      << "a timer switched on inside a tick counts from that tick's instant";
  EXPECT_GE(openerAt[1] - openerAt[0], 600) << "the opener is not entered again inside its box";
  EXPECT_EQ(openerAt[2] - openerAt[1], 100) << "one late tick, then its beat from there";
}

}  // namespace
}  // namespace korvalo
