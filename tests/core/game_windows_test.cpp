// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The game's four windows as one: their timers in the game's order, and the windows around the
// main one reaching the player through the host that shows them.
#include "dialogs/game_windows.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/blind_canvas.h"
#include "platform/key_codes.h"
#include "platform/virtual_clock.h"

namespace korvalo {
namespace {

// Builds the whole game as one GameWindows object on a virtual clock, with a host that shows
// nothing, and checks two rules of the assembly: the order in which timers due at the same moment
// fire, and the way from a key or menu command through the host to a window. CountingFaces stands
// at the end of that way and only counts. The host passes requests on only while the game object
// exists, so the second test destroys it and calls the host again.
class SilentWindowedHost : public WindowedHost {
 public:
  void ShowMessage(const std::string&) override {}
  void ShowError(const std::string&) override {}
  bool AskYesNo(const std::string&, const std::string&) override { return false; }
  std::string InputBox(const std::string&, const std::string&, const std::string& preset) override {
    return preset;
  }
  void PlaySoundSync(const std::string&) override {}
  void CloseMainWindow() override {}
  WindowSize OuterWindowSize() override { return {}; }
  std::uint32_t TimeOfDayMs() override { return 0; }
};

struct CountingFaces : WindowFaces {
  int cheatConsole = 0, finalResult = 0, highScoreView = 0;
  void ShowCheatConsole() override { ++cheatConsole; }
  void ShowFinalResult() override { ++finalResult; }
  void ShowHighScoreView() override { ++highScoreView; }
};

struct Windows {
  VirtualClock clock;
  SilentWindowedHost host;
  BlindCanvas canvas;
  RandomSource random;
  MemorySettingsStore store;
  CountingFaces faces;
  // Stands last because it is built from the members above, which must exist first; it is also
  // destroyed before them.
  std::unique_ptr<GameWindows> game = std::make_unique<GameWindows>(
      GameWindowsServices{clock, host, canvas, random, store, {}, {}, kShippedAccessCode, faces});
};

TEST(GameWindows, TimersDueTogetherFireMainWindowFirstThenConsoleThenFinalResult) {
  Windows w;
  GameWindows& g = *w.game;
  const std::vector<TTimer*> inGameOrder{
      &g.form1.Timer1, &g.form1.Timer2, &g.form1.Timer3, &g.form1.start,  &g.form1.win,
      &g.form1.bi,     &g.form1.Timer4, &g.form1.Timer5, &g.form2.Timer1, &g.form3.Timer1};
  std::vector<const TTimer*> fired;
  // Switched on backwards, so only the order of creation can put them right.
  for (auto it = inGameOrder.rbegin(); it != inGameOrder.rend(); ++it) {
    TTimer* timer = *it;
    // Replaces the game's own handler, so a tick is only written down and changes nothing in the
    // windows.
    timer->OnTimer = [&fired, timer] { fired.push_back(timer); };
    timer->SetInterval(100);
    timer->SetEnabled(true);
  }
  w.clock.AdvanceTo(100);
  EXPECT_EQ(fired, std::vector<const TTimer*>(inGameOrder.begin(), inGameOrder.end()));
}

TEST(GameWindows, TheHostShowsEachWindowAroundTheMainOneOnceAndNoneAfterTheGameIsGone) {
  Windows w;
  w.game->FormCreate();
  w.game->form1.FormKeyDown(VK_C);
  EXPECT_EQ(w.faces.cheatConsole, 1);
  w.game->form1.bn1Click();  // "Highscore"
  EXPECT_EQ(w.faces.highScoreView, 1);
  w.host.ShowFinalResult();
  EXPECT_EQ(w.faces.finalResult, 1);

  w.game.reset();
  w.host.ShowCheatConsole();
  w.host.ShowFinalResult();
  w.host.ShowHighScoreView();
  // Each counter stood at 1 before the game was destroyed, so a sum of 3 means that the last three
  // calls added nothing.
  EXPECT_EQ(w.faces.cheatConsole + w.faces.finalResult + w.faces.highScoreView, 3);
}

}  // namespace
}  // namespace korvalo
