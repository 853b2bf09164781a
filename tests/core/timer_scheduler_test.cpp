// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/timer_scheduler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace korvalo {
namespace {

struct ClockFixture : ::testing::Test {
  TimerScheduler clock;
  std::vector<std::string> fired;

  void Log(TTimer& t) {
    t.OnTimer = [this, &t] { fired.push_back(t.Name() + "@" + std::to_string(clock.Now())); };
  }
};

TEST_F(ClockFixture, EnablingStartsAFreshIntervalAndSettingTheSameStateChangesNothing) {
  TTimer t(clock, "t", 100, false);
  Log(t);
  clock.AdvanceTo(50);
  t.SetEnabled(true);  // due at 150
  clock.AdvanceTo(120);
  t.SetEnabled(true);  // already on: keeps its rhythm
  clock.AdvanceTo(260);
  t.SetEnabled(false);
  t.SetEnabled(true);  // off and on again: fresh interval from 260
  clock.AdvanceTo(400);
  EXPECT_EQ(fired, (std::vector<std::string>{"t@150", "t@250", "t@360"}));
}

TEST_F(ClockFixture, TimersDueAtTheSameInstantFireInCreationOrder) {
  TTimer first(clock, "first", 100, false);
  TTimer second(clock, "second", 50, false);
  TTimer third(clock, "third", 100, false);
  for (TTimer* t : {&first, &second, &third}) Log(*t);
  third.SetEnabled(true);
  second.SetEnabled(true);
  first.SetEnabled(true);
  clock.AdvanceTo(100);
  EXPECT_EQ(fired, (std::vector<std::string>{"second@50", "first@100", "second@100", "third@100"}));
}

TEST_F(ClockFixture, AHandlerThatStopsItsOwnTimerFiresOnce) {
  TTimer t(clock, "t", 100, true);
  t.OnTimer = [&] {
    fired.push_back("t");
    t.SetEnabled(false);
  };
  clock.AdvanceTo(1000);
  EXPECT_EQ(fired.size(), 1u);
}

TEST_F(ClockFixture, OtherTimersFireInsideABoxButTheOpenerGetsOneLateTickOnly) {
  TTimer opener(clock, "opener", 100, true);
  TTimer other(clock, "other", 100, true);
  Log(other);
  int openerTicks = 0;
  opener.OnTimer = [&] {
    if (++openerTicks == 1) clock.AdvanceBy(450);  // a box held open from 100 to 550
    fired.push_back("opener@" + std::to_string(clock.Now()));
  };
  clock.AdvanceTo(700);
  EXPECT_EQ(fired, (std::vector<std::string>{"other@100", "other@200", "other@300", "other@400",
                                             "other@500", "opener@550", "opener@550", "other@600",
                                             "opener@650", "other@700"}));
}

// The game wakes from a system timer, a little late as a rule and now and then very late (the
// process was held up). A late wake still dispatches each tick at its own instant, and a timer a
// handler switches on counts from there; a timer that missed whole beats ticks once, at the wake.
TEST_F(ClockFixture, AWakeDispatchesAtTheDueInstantAndTicksAMissedTimerOnceOnly) {
  TTimer beat(clock, "beat", 100, true);
  TTimer started(clock, "started", 100, false);
  Log(started);
  beat.OnTimer = [&] {
    fired.push_back("beat@" + std::to_string(clock.Now()));
    started.SetEnabled(true);
  };
  clock.WakeAt(107);  // 7 ms late: beat ticks as of 100, and started counts from there
  clock.WakeAt(203);
  clock.WakeAt(560);  // held up: both missed 300, 400 and 500
  EXPECT_EQ(fired, (std::vector<std::string>{"beat@100", "beat@200", "started@200", "beat@560",
                                             "started@560"}));
  EXPECT_EQ(clock.DueOf(beat), 660);
}

// A driver arms its one wake-up from NextDue whenever it moves; it must be armed for the rest of
// an instant before a handler runs (a box opened there stops no timer), and must leave out the
// handler still running (it would wake at once, again and again, while the box is open).
TEST_F(ClockFixture, TheNextWakeUpIsKnownBeforeEachHandlerAndLeavesOutTheRunningOne) {
  struct Driver : TimerScheduler {
    std::vector<std::optional<std::int64_t>> armed;
    void NextDueMoved() override { armed.push_back(NextDue()); }
  } driver;
  TTimer first(driver, "first", 100, true);
  TTimer second(driver, "second", 100, true);
  std::vector<std::optional<std::int64_t>> armedInHandler;
  first.OnTimer = [&] { armedInHandler.push_back(driver.armed.back()); };
  second.OnTimer = [&] {
    armedInHandler.push_back(driver.armed.back());
    driver.AdvanceBy(250);  // a box held open: first ticks inside it, second waits
    armedInHandler.push_back(driver.NextDue());
  };
  driver.AdvanceTo(100);
  // Inside the box both handlers run: nothing to wake for until first's returns.
  EXPECT_EQ(armedInHandler,
            (std::vector<std::optional<std::int64_t>>{100, 200, std::nullopt, std::nullopt, 400}));
  EXPECT_EQ(driver.NextDue(), 200) << "second's one late tick, due at once";
}

}  // namespace
}  // namespace korvalo
