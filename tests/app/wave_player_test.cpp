// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/wave_player.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <chrono>
#include <cstdlib>

#include "app/qt_host.h"

namespace korvalo {
namespace {

using Clock = std::chrono::steady_clock;

// Times the blocking PlaySync call on the dummy audio driver, then checks that QtHost keeps the
// audio open between close sounds and shuts it after a silence. The driver is chosen through the
// environment, so each test sets it before building its player or host. This helper reads a
// monotonic clock on both sides of the call, returns the elapsed seconds and hands the call's own
// result back through `played`.
double SecondsToPlay(WavePlayer& player, const std::string& file, bool* played) {
  const auto begin = Clock::now();
  *played = player.PlaySync(file);
  return std::chrono::duration<double>(Clock::now() - begin).count();
}

TEST(WavePlayer, BlocksForTheLengthOfTheWaveOnTheDummyDriver) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  WavePlayer player;
  bool played = false;
  const double seconds = SecondsToPlay(player, KORVALO_GAME_DATA_DIR "/ding.wav", &played);
  EXPECT_TRUE(played);
  EXPECT_TRUE(player.HasDevice());
  // The bell lasts 0.4 s; the call returns when it has played, not before.
  EXPECT_GE(seconds, 0.39);
  EXPECT_LT(seconds, 2.0);
}

TEST(WavePlayer, AMissingOrBrokenFileIsReportedAtOnce) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  WavePlayer player;
  // Starts as true, so the false checked below must come from PlaySync.
  bool played = true;
  EXPECT_LT(SecondsToPlay(player, "/nonexistent/ding.wav", &played), 0.2);
  EXPECT_FALSE(played);
  EXPECT_LT(SecondsToPlay(player, KORVALO_GAME_DATA_DIR "/art/player.xpm", &played), 0.2);
  EXPECT_FALSE(played);
}

TEST(WavePlayer, ClosedAudioOpensAgainForTheNextSound) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  WavePlayer player;
  bool played = false;
  SecondsToPlay(player, KORVALO_GAME_DATA_DIR "/ding.wav", &played);
  // Ends the test here if nothing was opened, since closing would then prove nothing.
  ASSERT_TRUE(player.AudioOpen());
  player.CloseAudio();
  EXPECT_FALSE(player.AudioOpen());
  EXPECT_FALSE(player.HasDevice());
  const double seconds = SecondsToPlay(player, KORVALO_GAME_DATA_DIR "/ding.wav", &played);
  EXPECT_TRUE(played);
  EXPECT_TRUE(player.HasDevice());
  EXPECT_GE(seconds, 0.39);
}

// Runs the event loop for a while.
void RunEventsFor(std::chrono::milliseconds time) {
  const auto until = Clock::now() + time;
  while (Clock::now() < until) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

TEST(QtHostSound, TheAudioStaysOpenOverTheIntroBeatAndClosesAfterASilence) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  QtHost host;
  host.PlaySoundSync(KORVALO_GAME_DATA_DIR "/ding.wav");
  // The intro rings every 500 ms, 400 ms of it the bell itself.
  RunEventsFor(std::chrono::milliseconds(300));
  EXPECT_TRUE(host.Sound().AudioOpen()) << "closed between two beats of the intro";
  host.PlaySoundSync(KORVALO_GAME_DATA_DIR "/ding.wav");
  // This ends about 1700 ms after the first bell did (300 + 400 + 1000), so a delay of 1500 ms
  // still counted from that bell would have closed the audio already.
  RunEventsFor(std::chrono::milliseconds(1000));
  EXPECT_TRUE(host.Sound().AudioOpen()) << "the quiet time counts from the last sound";
  RunEventsFor(std::chrono::milliseconds(1500));
  EXPECT_FALSE(host.Sound().AudioOpen());
}

}  // namespace
}  // namespace korvalo
