/*
 * Drives timers by moving a virtual clock by hand, so each expected firing time is exact and no
 * test waits in real time. Handlers append to a shared list as the clock advances, and the tests
 * compare that list, or its length, with the expected firings.
 */
#include "platform/virtual_clock.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace korvalo {
namespace {

struct ClockFixture : ::testing::Test {
  VirtualClock clock;
  std::vector<std::string> fired;

  void Log(TTimer& t) {
    // Holds t by reference, so the timer must outlive every advance that can fire it. The time is
    // read on firing, not here.
    t.OnTimer = [this, &t] { fired.push_back(t.Name() + "@" + std::to_string(clock.Now())); };
  }
};

TEST_F(ClockFixture, EnablingStartsAFreshIntervalAndSettingTheSameStateChangesNothing) {
  TTimer t(clock, "t", 100, false);
  Log(t);
  clock.AdvanceTo(50);
  t.SetEnabled(true);   // due at 150
  clock.AdvanceTo(120);
  t.SetEnabled(true);   // already on: keeps its rhythm
  clock.AdvanceTo(260);
  t.SetEnabled(false);
  t.SetEnabled(true);   // off and on again: fresh interval from 260
  clock.AdvanceTo(400);
  // Had the repeated enable at 120 restarted the interval, the first entry would be t@220.
  EXPECT_EQ(fired, (std::vector<std::string>{"t@150", "t@250", "t@360"}));
}

TEST_F(ClockFixture, TimersDueAtTheSameInstantFireInCreationOrder) {
  TTimer first(clock, "first", 100, false);
  TTimer second(clock, "second", 50, false);
  TTimer third(clock, "third", 100, false);
  for (TTimer* t : {&first, &second, &third}) Log(*t);
  // Enabled in reverse, so creation order alone explains first@100 preceding third@100.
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
  // Ten intervals fit into 1000.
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
  // The opener's ticks due from 200 to 500 collapse into one at 550; its next interval runs from
  // there to 650.
  EXPECT_EQ(fired, (std::vector<std::string>{"other@100", "other@200", "other@300", "other@400",
                                             "other@500", "opener@550", "opener@550",
                                             "other@600", "opener@650", "other@700"}));
}

}  // namespace
}  // namespace korvalo
