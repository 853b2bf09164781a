#include "app/wave_player.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>

namespace korvalo {
namespace {

using Clock = std::chrono::steady_clock;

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
  bool played = true;
  EXPECT_LT(SecondsToPlay(player, "/nonexistent/ding.wav", &played), 0.2);
  EXPECT_FALSE(played);
  EXPECT_LT(SecondsToPlay(player, KORVALO_GAME_DATA_DIR "/art/player.xpm", &played), 0.2);
  EXPECT_FALSE(played);
}

}  // namespace
}  // namespace korvalo
