// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A game from "Neues Spiel" through the intro and the levels to the final dialog.
#include "game/data_files.h"
#include "game/form1.h"

namespace korvalo {

namespace {

constexpr const char* kFirstLevel = "lev1.kvl";
constexpr const char* kIntroSound = "ding.wav";
constexpr int kLastLevel = 10;

// The intro lowers every decimal digit of a counter by one: 88888 becomes 77777. A zero digit,
// which only a counter changed from outside can hold, stays zero, so the count-down always ends.
std::int32_t LowerEachDigit(std::int32_t value) {
  const bool negative = value < 0;
  std::int64_t rest = negative ? -std::int64_t{value} : value;
  std::int64_t lowered = 0;
  for (std::int64_t place = 1; rest > 0; rest /= 10, place *= 10) {
    const std::int64_t digit = rest % 10;
    lowered += (digit > 0 ? digit - 1 : 0) * place;
  }
  return static_cast<std::int32_t>(negative ? -lowered : lowered);
}

}  // namespace

std::string TForm1::DataFile(const std::string& name) const {
  return FindDataFile(name, services_.dataDir);
}

void TForm1::ShowAllDots() {
  for (int n = 1; n <= kDots; ++n) FindComponent("p", n)->SetVisible(true);
}

void TForm1::BeginLevelOne() {
  ShowDigits(ScoreRow, 0);
  Level = 1;
  Lives = 4;
  DisplayScore = 0;
  ShowDigits(LivesRow, Lives);
  ShowDigits(LevelRow, Level);
  PlayTicks = 0;
  Timer1.SetEnabled(true);
  Timer2.SetEnabled(true);
  Timer3.SetEnabled(true);
  start.SetEnabled(false);
  Label2.SetVisible(false);
}

void TForm1::NeuesSpiel1Click() {
  if (Timer2.Enabled()) OfferHighScore();
  canvas().RefreshWindow();
  ShowAllDots();
  if (ll.Checked()) {
    DisplayScore = 88888;
    Lives = 999;
    Level = 88;
    for (TLED* led : {&LED3, &LED2, &LED1, &leb1, &leb2, &l1, &l2, &l3, &l4, &l5})
      led->SetNumber(9);
    start.SetEnabled(true);
    Label2.SetCaption("Lade...");
    Label2.SetVisible(true);
    Timer3.SetEnabled(false);
    Timer2.SetEnabled(false);
  } else {
    // Test mode is decided anew at every new game.
    LoadLevel(ParamStr(1) == "T" ? ParamStr(2) : DataFile(kFirstLevel));
    BeginLevelOne();
  }
  CanvasBrushColor = clBlack;
  CanvasPenColor = clBlack;
}

void TForm1::startTimer() {
  host().PlaySoundSync(DataFile(kIntroSound));
  if (DisplayScore != 0) {
    ShowDigits(ScoreRow, DisplayScore);
    DisplayScore = LowerEachDigit(DisplayScore);
    Lives = LowerEachDigit(Lives);
    ShowDigits(LivesRow, Lives);
    ShowDigits(LevelRow, Level);
    Level = LowerEachDigit(Level);
    if (Level == 0) {
      Level = 1;
      ShowDigits(LevelRow, Level);
    }
    return;
  }
  // The intro ends here whether or not the first level can be laid out: a level that fails
  // shows its messages once and leaves the game idle instead of starting the tick again.
  start.SetEnabled(false);
  try {
    LoadLevel(DataFile(kFirstLevel));
  } catch (...) {
    Label2.SetVisible(false);
    throw;
  }
  BeginLevelOne();
}

void TForm1::winTimer() {
  if (Level < 1) Level = 1;
  Level = Add(Level, 1);
  PlayerDX = 0;
  PlayerDY = 0;
  ShowDigits(LevelRow, Level);
  Label2.SetVisible(false);
  PlayTicks = 0;
  Timer1.SetEnabled(true);
  Timer2.SetEnabled(true);
  Timer3.SetEnabled(true);
  win.SetEnabled(false);
  if (Level > kLastLevel) {
    host().ShowFinalResult();
    Timer1.SetEnabled(false);
    Timer2.SetEnabled(false);
    Timer3.SetEnabled(false);
    return;
  }
  ShowAllDots();
  LoadLevel(DataFile("lev" + std::to_string(Level) + ".kvl"));
}

void TForm1::DeclareLevelWon() {
  Label2.SetCaption("Gewonnen");
  Label2.SetVisible(true);
  Timer1.SetEnabled(false);
  Timer2.SetEnabled(false);
  Timer3.SetEnabled(false);
  win.SetEnabled(true);
  canvas().RefreshWindow();
}

void TForm1::NchsterLevel1Click() {
  DeclareLevelWon();
}

}  // namespace korvalo
