// The end of every game: the offer to enter the high-score table.
#include "dialogs/high_score_store.h"
#include "dialogs/text_after_last.h"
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

std::string Place(int n) { return std::to_string(n); }

}  // namespace

void TForm1::OfferHighScore() {
  for (TTimer* t : {&Timer2, &win, &Timer3, &start, &Timer1}) t->SetEnabled(false);
  Panel2.SetVisible(true);
  canvas().FillRect({PlayerX, PlayerY, 15, 15}, CanvasBrushColor);

  if (host().AskYesNo(kQuestion, kCaption)) EnterHighScore();

  DisplayScore = 0;
  Score = 0;
}

void TForm1::EnterHighScore() {
  HighScoreStore& store = scores();
  store.OpenKey(kHighScoreKey);
  auto writeEntry = [&](int place) {
    const std::string name = host().InputBox(kCaption, kNamePrompt, kDefaultName);
    store.WriteString(Place(place), name + "}" + IntToStr(DisplayScore));
  };
  for (int n = 1; n <= kHighScorePlaces; ++n) {
    if (!store.ValueExists(Place(n))) {
      writeEntry(n);
      return;
    }
    const std::int32_t stored = StrToInt(TextAfterLast(store.ReadString(Place(n)), '}'));
    if (stored >= DisplayScore) continue;
    // Make room from the bottom up; the old last place drops out.
    for (int m = kHighScorePlaces - 1; m >= n; --m) {
      if (store.ValueExists(Place(m))) store.WriteString(Place(m + 1), store.ReadString(Place(m)));
    }
    writeEntry(n);
    return;
  }
  host().ShowMessage(kTooLow);
}

}  // namespace korvalo
