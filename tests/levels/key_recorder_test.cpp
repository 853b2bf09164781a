// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The recorder of the game: keys pressed by a person between the player's steps, with a pause and
// the cheat console in the middle, come out as a key script that replays to the same win.
#include "game/key_recorder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "core/fakes.h"
#include "core/level_fixture.h"
#include "dialogs/cheat_console.h"
#include "levels/key_script.h"
#include "levels/replay.h"

namespace korvalo {
namespace {

using testing::FormFixture;
using testing::TempDir;

std::string ShippedLevel(int n) {
  return std::string(KORVALO_GAME_DATA_DIR) + "/lev" + std::to_string(n) + ".kvl";
}

std::string Contents(const std::string& file) {
  std::ifstream in(file);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// `korvalo2 T LEVEL` with KORVALO_RECORD set, in virtual time, and a player at the keyboard who
// presses keys some time after a step of the player, never in step with the game's clock.
class RecordedGame {
 public:
  RecordedGame(const std::string& level, const std::string& file)
      : game_({"T", level}),
        recorder_(game_.form, file, [this] { return game_.clock.Now(); }),
        console_(game_.form, game_.clock, "code") {
    // The console stays open for 850 ms; closing it switches the game's timers back.
    game_.host.onCheatConsole = [this] {
      game_.clock.AdvanceBy(850);
      console_.Button1Click();
    };
    game_.form.FormShow();
  }

  TForm1& Form() { return game_.form; }

  // 37 ms after the player's step `step`: the key is for the step after it.
  void PressAfterStep(std::int32_t step, std::uint16_t key) {
    while (game_.form.PlayTicks < step) game_.clock.AdvanceBy(1);
    game_.clock.AdvanceBy(37);
    Press(key);
  }
  void Press(std::uint16_t key) {
    recorder_.KeyPressed(key);
    game_.form.FormKeyDown(key);
    recorder_.KeyHandled(key);
  }
  void Wait(std::int64_t ms) { game_.clock.AdvanceBy(ms); }
  void PlayUntilWon() {
    for (int ms = 0; ms < 600'000 && !game_.form.win.Enabled(); ++ms) game_.clock.AdvanceBy(1);
  }

 private:
  FormFixture game_;
  KeyRecorder recorder_;
  TForm2 console_;
};

TEST(KeyRecorder, APlayedWinReplaysToTheSameWinDespitePauseAndConsole) {
  TempDir dir;
  const std::string file = dir.File("lev1.keys");
  const std::string level = ShippedLevel(1);
  const levels::KeyScript solution =
      levels::ReadKeyScript(std::string(KORVALO_GAME_DATA_DIR) + "/solutions/lev1.keys");
  ASSERT_GT(solution.keys.size(), 30u);

  RecordedGame game(level, file);
  // The solution's key for tick n is pressed after step n - 1. After the 10th key the player
  // pauses for 1234 ms, after the 20th opens the console; P and C stop the smiley like any key,
  // so the player presses the last direction again once the game goes on.
  std::int32_t pausedAfter = 0, consoleAfter = 0;
  for (std::size_t i = 0; i < solution.keys.size(); ++i) {
    const std::uint16_t key = solution.keys[i].key;
    game.PressAfterStep(solution.keys[i].tick - 1, key);
    if (i == 10) {
      pausedAfter = game.Form().PlayTicks;
      game.Press(VK_P);
      game.Wait(1234);
      game.Press(VK_P);
      game.Press(key);
    } else if (i == 20) {
      consoleAfter = game.Form().PlayTicks;
      game.Press(VK_C);
      game.Press(key);
    }
  }
  game.PlayUntilWon();
  ASSERT_TRUE(game.Form().win.Enabled());
  const TForm1& played = game.Form();
  game.Press(VK_LEFT);  // after the win: not written

  const std::string written = Contents(file);
  // The pause: P at the tick after its step, the resuming P 12 whole ticks later, and the key
  // pressed then on the tick of the next step, one later; the console closes 8 ticks after it
  // opened. The two shifts add up behind.
  const std::int32_t p = pausedAfter + 1;
  const std::string again = " " + ScriptKeyNameOf(solution.keys[10].key) + "\n";
  EXPECT_NE(written.find("\n" + std::to_string(p) + " P\n" + std::to_string(p + 12) + " P\n" +
                         std::to_string(p + 13) + again),
            std::string::npos)
      << written;
  const std::int32_t c = consoleAfter + 1 + 13;
  const std::string console = " " + ScriptKeyNameOf(solution.keys[20].key) + "\n";
  EXPECT_NE(written.find("\n" + std::to_string(c) + " C\n" + std::to_string(c + 8) + " C\n" +
                         std::to_string(c + 9) + console),
            std::string::npos)
      << written;
  EXPECT_NE(written.find("# won at tick " + std::to_string(played.PlayTicks + 13 + 9) + "\n"),
            std::string::npos)
      << written;
  EXPECT_EQ(written.find("kvl play " + level), written.find("kvl play"));

  std::istringstream in(written);
  const levels::KeyScript recorded = levels::ParseKeyScript(in);
  EXPECT_EQ(recorded.keys.size(), solution.keys.size() + 6);
  levels::PlayOptions options;
  options.paint = false;
  const levels::PlayResult replayed = levels::Play(level, recorded, options);
  EXPECT_EQ(replayed.end, levels::PlayEnd::Won);
  EXPECT_EQ(replayed.steps, played.PlayTicks);
  EXPECT_EQ(replayed.tick, played.PlayTicks + 13 + 9);
  EXPECT_EQ(replayed.lives, played.Lives);
  EXPECT_EQ(replayed.score, played.Score);
  EXPECT_EQ(replayed.player.x, played.PlayerX);
  EXPECT_EQ(replayed.player.y, played.PlayerY);
  EXPECT_EQ(replayed.enemies.front().x, played.Enemy1X);
  EXPECT_EQ(replayed.enemies.front().y, played.Enemy1Y);
}

TEST(KeyRecorder, ANewGameStartsTheRecordingAfresh) {
  TempDir dir;
  const std::string file = dir.File("again.keys");
  RecordedGame game(ShippedLevel(1), file);
  game.PressAfterStep(5, VK_DOWN);
  game.PressAfterStep(9, VK_RIGHT);
  EXPECT_NE(Contents(file).find("\n10 Right\n"), std::string::npos) << Contents(file);

  game.Form().NeuesSpiel1Click();  // in test mode the same level once more, from its start
  game.PressAfterStep(3, VK_UP);
  const std::string written = Contents(file);
  std::istringstream in(written);
  const levels::KeyScript script = levels::ParseKeyScript(in);
  ASSERT_EQ(script.keys.size(), 1u) << written;
  EXPECT_EQ(script.keys[0].tick, 4);
  EXPECT_EQ(script.keys[0].key, VK_UP);
}

}  // namespace
}  // namespace korvalo
