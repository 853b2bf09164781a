// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "kvl/chaos_player.h"

#include <array>
#include <numeric>
#include <string>

namespace korvalo::levels {

namespace {

template <typename T>
struct Weighted {
  T what;
  int weight;
};

template <typename T, std::size_t N>
const T& Pick(const std::array<Weighted<T>, N>& table, std::mt19937& random) {
  const int total = std::accumulate(table.begin(), table.end(), 0,
                                    [](int sum, const Weighted<T>& w) { return sum + w.weight; });
  int draw = std::uniform_int_distribution<int>(0, total - 1)(random);
  for (const Weighted<T>& w : table) {
    if (draw < w.weight) return w.what;
    draw -= w.weight;
  }
  return table.back().what;
}

// About one key in six ticks; the steps most often, the console and the pause now and then.
constexpr int kOneKeyIn = 6;
constexpr std::array<Weighted<std::uint16_t>, 12> kKeys{{{VK_LEFT, 2},
                                                         {VK_RIGHT, 2},
                                                         {VK_UP, 2},
                                                         {VK_DOWN, 2},
                                                         {VK_HOME, 2},
                                                         {VK_END, 2},
                                                         {VK_PRIOR, 2},
                                                         {VK_NEXT, 2},
                                                         {'S', 1},
                                                         {VK_P, 1},
                                                         {VK_C, 1},
                                                         {VK_F5, 1}}};

// A menu command about every fifteen seconds; "Beenden" ends the whole session.
constexpr int kOneMenuClickIn = 150;
constexpr std::array<Weighted<TMenuItem TForm1::*>, 8> kMenuItems{{{&TForm1::NeuesSpiel1, 3},
                                                                   {&TForm1::NchsterLevel1, 4},
                                                                   {&TForm1::bn1, 1},
                                                                   {&TForm1::Beenden1, 1},
                                                                   {&TForm1::ll, 2},
                                                                   {&TForm1::tfk, 2},
                                                                   {&TForm1::dd1, 2},
                                                                   {&TForm1::Ellipsen1, 2}}};

// In the open console, something about every half second.
constexpr int kOneConsoleActionIn = 5;
enum class ConsoleAction { Type, TypeGarbage, Leave, CloseBox };
struct ConsoleEntry {
  ConsoleAction action;
  const char* text;
};
// The access code and the console's four commands as a player who knows them types them, then
// near misses, other letters and bytes at random.
constexpr std::array<Weighted<ConsoleEntry>, 13> kConsoleEntries{{
    {{ConsoleAction::Type, kChaosAccessCode}, 3},
    {{ConsoleAction::Type, "Pcczplzllel tnsqkkiq Rysf:55"}, 2},
    {{ConsoleAction::Type, "Hyvvp-Zzqrj"}, 2},
    {{ConsoleAction::Type, "Ivbvf-Lrbooi"}, 2},
    {{ConsoleAction::Type, "xqv Qnovd"}, 3},
    {{ConsoleAction::Type, "Bimsa"}, 1},
    {{ConsoleAction::Type, ""}, 1},
    {{ConsoleAction::Type, "hyvvp-zzqrj"}, 1},
    {{ConsoleAction::Type, "xqv Qnovd "}, 1},
    {{ConsoleAction::Type, "J\xC3\xB6rg \xC3\x9F"}, 1},
    {{ConsoleAction::TypeGarbage, nullptr}, 1},
    {{ConsoleAction::Leave, nullptr}, 3},
    {{ConsoleAction::CloseBox, nullptr}, 1},
}};

// A game that stands still (over, finished, or paused by a console closed with the close box)
// for this long gets a new one from the menu, so the hour is played and not waited through.
constexpr int kIdleTicksBeforeNewGame = 100;

std::string Garbage(std::mt19937& random) {
  std::uniform_int_distribution<int> length(0, 40);
  std::uniform_int_distribution<int> byte(1, 255);
  std::string text(static_cast<std::size_t>(length(random)), ' ');
  for (char& c : text) c = static_cast<char>(byte(random));
  return text;
}

}  // namespace

ChaosPlayer::ChaosPlayer(ReplayGame& game, std::mt19937& random, ChaosCounts& counts)
    : game_(game),
      form_(game.Form()),
      random_(random),
      counts_(counts),
      console_(game.Form(), game.Timers(), kChaosAccessCode) {
  console_.FormCreate();
}

bool ChaosPlayer::Chance(int oneIn) {
  return std::uniform_int_distribution<int>(0, oneIn - 1)(random_) == 0;
}

void ChaosPlayer::Tick() {
  PressKeysAndStep();
  if (game_.GameHost().closed) return;
  if (consoleOpen_) {
    UseConsole();
  } else if (Chance(kOneMenuClickIn)) {
    ClickMenu();
  }
  StartNewGameWhenIdle();
  if (form_.Level >= 1 && form_.Level <= 10) counts_.levelsSeen |= 1u << form_.Level;
}

void ChaosPlayer::PressKeysAndStep() {
  if (consoleOpen_ || !Chance(kOneKeyIn)) {
    game_.Step();
    return;
  }
  const std::uint16_t key[1] = {Pick(kKeys, random_)};
  ++counts_.keys;
  game_.Step(key);
  // C has asked the host for the console; it opens as the key's handler returns.
  if (key[0] == VK_C && !game_.GameHost().closed) {
    consoleOpen_ = true;
    ++counts_.consoleOpened;
    console_.FormShow();
  }
}

void ChaosPlayer::UseConsole() {
  if (!Chance(kOneConsoleActionIn)) return;
  const ConsoleEntry& entry = Pick(kConsoleEntries, random_);
  switch (entry.action) {
    case ConsoleAction::Type:
    case ConsoleAction::TypeGarbage:
      console_.Edit1 = entry.text != nullptr ? entry.text : Garbage(random_);
      console_.CommandOkBlinks = 0;
      console_.Button2Click();
      ++counts_.consoleTyped;
      counts_.cheatsTaken += console_.CommandOkBlinks > 0 ? 1 : 0;
      break;
    case ConsoleAction::Leave:  // "raus": the game's timers run again
      console_.Button1Click();
      console_.FormHide();
      consoleOpen_ = false;
      break;
    case ConsoleAction::CloseBox:  // the game stays paused as C left it
      console_.FormHide();
      consoleOpen_ = false;
      break;
  }
}

void ChaosPlayer::ClickMenu() {
  const TMenuItem& item = form_.*Pick(kMenuItems, random_);
  if (!item.Visible()) return;
  ++counts_.menuClicks;
  counts_.newGames += &item == &form_.NeuesSpiel1 ? 1 : 0;
  counts_.nextLevels += &item == &form_.NchsterLevel1 ? 1 : 0;
  item.Click();
}

void ChaosPlayer::StartNewGameWhenIdle() {
  const bool idle = !form_.Timer1.Enabled() && !form_.Timer2.Enabled() && !form_.start.Enabled() &&
                    !form_.win.Enabled();
  idleTicks_ = idle && !consoleOpen_ ? idleTicks_ + 1 : 0;
  if (idleTicks_ < kIdleTicksBeforeNewGame) return;
  idleTicks_ = 0;
  ++counts_.menuClicks;
  ++counts_.newGames;
  form_.NeuesSpiel1.Click();
}

}  // namespace korvalo::levels
