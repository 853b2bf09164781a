// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "dialogs/final_result.h"

#include "game/form1.h"

namespace korvalo {

namespace {

// Computes the final points when the box is shown, displays them and starts a timer whose tick
// hides the box, writes the points back to the main form and offers the high score. FormShow must
// run before the tick, which passes on the FinalShown set there.
constexpr TFont kWonFont{FontFace::TimesNewRoman, 64, clFuchsia, false};
constexpr TFont kPointsFont{FontFace::MSSansSerif, 19, clRed, false};
constexpr std::int32_t kBonusPerLife = 150;
constexpr std::int32_t kFinishBonus = 500;
constexpr int kShowFor = 2000;

}  // namespace

TForm3::TForm3(TForm1& form1, TimerService& timers)
    : Label3("Label3", {32, 16, 289, 65}, "Gewonnen", kWonFont, false),
      Label2("Label2", {47, 121, 63, 24}, "Punkte:", kPointsFont, false),  // sized to its text
      l1("l1", {119, 111, 40, 50}),
      l2("l2", {159, 111, 40, 50}),
      l3("l3", {191, 111, 40, 50}),
      l4("l4", {223, 111, 40, 50}),
      l5("l5", {255, 111, 40, 50}),
      Row{&l1, &l2, &l3, &l4, &l5},
      Timer1(timers, "Form3.Timer1", kShowFor, false),
      form1_(form1),
      controls_{&Label3, &Label2, &l1, &l2, &l3, &l4, &l5} {
  for (TLED* led : {&l1, &l2, &l3, &l4, &l5}) led->SetNumber(0);
  Timer1.OnTimer = [this] { Timer1Timer(); };
}

void TForm3::FormShow() {
  Visible = true;
  // A score of 1200 with 3 lives gives 1200 + 450 + 500 = 2150. The product is formed in 64 bits,
  // so it cannot overflow before Wrap.
  FinalTotal =
      Add(Add(form1_.Score, Wrap(std::int64_t{form1_.Lives} * kBonusPerLife)), kFinishBonus);
  form1_.win.SetEnabled(false);
  FinalShown = FinalTotal;
  ShowDigits(Row, FinalShown);
  Timer1.SetEnabled(true);
}

void TForm3::Timer1Timer() {
  Visible = false;
  if (OnHide) OnHide();
  // Shown and real score are set together, so the main form has nothing left to count up.
  form1_.DisplayScore = FinalShown;
  form1_.Score = FinalShown;
  // Stopped before the offer, so the box hands over its points once per showing.
  Timer1.SetEnabled(false);
  form1_.OfferHighScore();
}

}  // namespace korvalo
