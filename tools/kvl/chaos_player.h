// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <random>
#include <string>

#include "dialogs/cheat_console.h"
#include "levels/replay.h"

namespace korvalo::levels {

// What a chaotic player did, added up over many games.
struct ChaosCounts {
  std::int64_t keys = 0;
  std::int64_t menuClicks = 0;
  std::int64_t newGames = 0;    // "Neues Spiel" from the menu (a game started by the idle rule too)
  std::int64_t nextLevels = 0;  // "Nächster Level" from the menu, once the cheat made it visible
  std::int64_t consoleOpened = 0;
  std::int64_t consoleTyped = 0;  // texts confirmed in the console, codes, commands and wrong ones
  std::int64_t cheatsTaken = 0;   // of those, the commands the console answered with "Befehl: OK"
  std::uint32_t levelsSeen = 0;   // bit n: the level counter stood at n (1 to 10)
};

// A player who does anything at any moment, as a person at the real window can: presses keys
// (steps, stop, P, C, F5), clicks the menu (every visible command, "Beenden" included), and
// while the cheat console is open types the access code, its commands and wrong texts into it
// and leaves it by "raus" or by the close box. The console is modal: while it is open the game
// gets no keys and no menu clicks, but its time goes on.
class ChaosPlayer {
 public:
  ChaosPlayer(ReplayGame& game, std::mt19937& random, ChaosCounts& counts);

  // One tick of the game with whatever the player does at it.
  void Tick();

 private:
  bool Chance(int oneIn);
  void PressKeysAndStep();
  void UseConsole();
  void ClickMenu();
  void StartNewGameWhenIdle();

  ReplayGame& game_;
  TForm1& form_;
  std::mt19937& random_;
  ChaosCounts& counts_;
  TForm2 console_;
  bool consoleOpen_ = false;
  int idleTicks_ = 0;
};

// The access code the console is built with in these games (the game's own default).
inline constexpr const char* kChaosAccessCode = "bimsa";

}  // namespace korvalo::levels
