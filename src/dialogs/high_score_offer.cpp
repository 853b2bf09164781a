// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The end of every game: the offer to enter the high-score table.
#include "dialogs/settings_store.h"
#include "dialogs/text_after_last.h"
#include "game/figures.h"
#include "game/form1.h"
#include "platform/str_to_int.h"

namespace korvalo {

namespace {

constexpr const char* kCaption = "Korvalo 2.0";
constexpr const char* kQuestion = "Wollen sie in die Highscoreliste?";
constexpr const char* kNamePrompt = "Bitte geben Sie ihren Namen ein:";
constexpr const char* kDefaultName = "incognito";
constexpr const char* kTooLow =
    "Sie waren leider zu schlecht um in den Highscore zu kommen, am besten trainieren Sie noch "
    "ein bisschen.";
constexpr char kSeparator = '}';

std::string ValueName(int place) {
  return std::to_string(place);
}

// The game stands still from here on; the timers stop in this order.
void StopPlay(TForm1& form) {
  for (TTimer* timer : {&form.Timer2, &form.win, &form.Timer3, &form.start, &form.Timer1}) {
    timer->SetEnabled(false);
  }
}

void ErasePlayer(TForm1& form) {
  form.canvas().FillRect(FigureSquare(form.PlayerX, form.PlayerY), form.CanvasBrushColor);
}

struct Place {
  int number = 0;      // 0: the table is full of results at or above the player's
  bool taken = false;  // a lower result sits there and moves down
};

// The first free place, or the first one holding fewer points. A stored points text that is not
// a number cannot be compared and ends the offer here, before anything is moved or written.
Place FindPlace(SettingsStore& store, std::int32_t points) {
  for (int n = 1; n <= kHighScorePlaces; ++n) {
    if (!store.ValueExists(ValueName(n))) return {n, false};
    const std::int32_t stored = StrToInt(TextAfterLast(store.ReadString(ValueName(n)), kSeparator));
    if (stored < points) return {n, true};
  }
  return {};
}

// Moves the entries from `place` on one place down, from the bottom up: the old last place drops
// out, the places above stay.
void MakeRoomAt(SettingsStore& store, int place) {
  for (int m = kHighScorePlaces - 1; m >= place; --m) {
    if (store.ValueExists(ValueName(m))) {
      store.WriteString(ValueName(m + 1), store.ReadString(ValueName(m)));
    }
  }
}

// Everything that making room at `place` reads can be read, and the table can be written: the move
// comes before the name, so a lower result that cannot be moved ends the offer before the player
// types anything. Nothing is written yet; the move itself is made once the name is known.
void CheckRoomCanBeMade(SettingsStore& store, int place) {
  const StoreLock lock(store);
  for (int m = kHighScorePlaces - 1; m >= place; --m) {
    if (store.ValueExists(ValueName(m))) store.ReadString(ValueName(m));
  }
}

// The table as it is now, with another game's entry perhaps written since the first look, gets
// the entry in one step under the store's lock. 0 when no place is left for it any more.
int WriteEntry(SettingsStore& store, std::int32_t points, const std::string& entry) {
  const StoreLock lock(store);
  const Place place = FindPlace(store, points);
  if (place.number == 0) return 0;
  if (place.taken) MakeRoomAt(store, place.number);
  store.WriteString(ValueName(place.number), entry);
  return place.number;
}

}  // namespace

void TForm1::OfferHighScore() {
  StopPlay(*this);
  Panel2.SetVisible(true);
  ErasePlayer(*this);
  if (host().AskYesNo(kQuestion, kCaption)) EnterHighScore();
  DisplayScore = 0;
  Score = 0;
}

// The first look at the table decides which box the player sees next; no lock is held while a box
// is open, so another game that ends meanwhile is not kept waiting.
void TForm1::EnterHighScore() {
  SettingsStore& store = scores();
  store.OpenKey(kHighScoreKey);
  const Place seen = FindPlace(store, DisplayScore);
  if (seen.number == 0) {
    host().ShowMessage(kTooLow);
    return;
  }
  try {
    if (seen.taken) CheckRoomCanBeMade(store, seen.number);
    // Cancel gives back the preset, so the entry is written in either case.
    const std::string name = host().InputBox(kCaption, kNamePrompt, kDefaultName);
    if (WriteEntry(store, DisplayScore, name + kSeparator + IntToStr(DisplayScore)) == 0) {
      host().ShowMessage(kTooLow);
    }
  } catch (const EStoreWriteError& e) {
    // A table that cannot be saved is no reason to stop: the player hears of it and the game
    // ends as it always does.
    host().ShowMessage(e.what());
  }
}

}  // namespace korvalo
