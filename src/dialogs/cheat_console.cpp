// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "dialogs/cheat_console.h"

#include <array>

#include "game/form1.h"

namespace korvalo {

namespace {

// Drives the console's blinking labels from a timer and checks the typed text when the confirm
// button is clicked. The first match with the access code sets CheatAccess; from then on each
// entry is compared with the command table, and a hit changes the main form directly and starts
// the countdown for the "Befehl: OK" label. The timer runs only between FormShow and FormHide, so
// the labels and the countdown stand still while the console is hidden.
constexpr TFont kLabelFont{FontFace::MSSansSerif, 13, clRed, true};
constexpr int kBlinkInterval = 500;
// Counted in timer ticks: 10 ticks of 500 ms make the label blink for 5 seconds.
constexpr std::int32_t kCommandOkBlinks = 10;

TFont Coloured(TColor color) {
  TFont f = kLabelFont;
  f.color = color;
  return f;
}

}  // namespace

TForm2::TForm2(TForm1& form1, TimerService& timers, std::string accessCode)
    : Label1("Label1", {80, 16, 146, 16}, "Cheats sind blockiert", Coloured(clRed), true),
      // The two OK labels keep a fixed box and centre their text in it.
      Label2("Label2", {80, 8, 146, 16}, "Zugang: OK", Coloured(clBlue), true, clBlack, false,
             TAlignment::Center),
      Label3("Label3", {80, 24, 146, 16}, "Befehl: OK", Coloured(clYellow), true, clBlack, false,
             TAlignment::Center),
      Timer1(timers, "Form2.Timer1", kBlinkInterval, false),
      form1_(form1),
      accessCode_(std::move(accessCode)) {
  // The handler captures this, so the form must stay at its address while the timer can fire.
  Timer1.OnTimer = [this] { Timer1Timer(); };
}

void TForm2::FormCreate() {
  CheatAccess = false;
}

void TForm2::FormShow() {
  Timer1.SetEnabled(true);
}

void TForm2::FormHide() {
  Timer1.SetEnabled(false);
}

void TForm2::Timer1Timer() {
  if (CommandOkBlinks > 0) {
    --CommandOkBlinks;
    Label3.SetVisible(!Label3.Visible());
  } else {
    // Hides the label whatever phase the blinking ended in.
    Label3.SetVisible(false);
  }
  if (!CheatAccess) {
    Label1.SetVisible(!Label1.Visible());
    Label2.SetVisible(false);
  } else {
    Label1.SetVisible(false);
    Label2.SetVisible(!Label2.Visible());
  }
  Changed();
}

void TForm2::Button2Click() {
  // The entry that unlocks goes on to RunCommand as well, and later commands need no code before
  // them.
  if (Edit1 == accessCode_ && !CheatAccess) CheatAccess = true;
  if (CheatAccess) RunCommand(Edit1);
  Edit1.clear();
  if (OnEditReset) OnEditReset();
  Changed();
}

void TForm2::RunCommand(const std::string& text) {
  struct Command {
    const char* text;
    void (*effect)(TForm1&);
  };
  static constexpr std::array<Command, 4> kCommands{{
      // Only walls at least 21 pixels wide and high stop the player from now on.
      {"Pcczplzllel tnsqkkiq Rysf:55", [](TForm1& f) { f.WallInset = 30; }},
      {"Hyvvp-Zzqrj",
       [](TForm1& f) {
         f.Lives = Add(f.Lives, 2);
         // A count still negative after the addition is left off the digit row.
         if (f.Lives >= 0) ShowDigits(f.LivesRow, f.Lives);
       }},
      // The score row counts up to it on its own.
      {"Ivbvf-Lrbooi", [](TForm1& f) { f.Score = Add(f.Score, 100); }},
      {"xqv Qnovd", [](TForm1& f) { f.NchsterLevel1.SetVisible(true); }},
  }};
  for (const Command& c : kCommands) {
    // The whole text must match, including case and spaces; anything else is dropped without a
    // message.
    if (text == c.text) {
      c.effect(form1_);
      CommandOkBlinks = kCommandOkBlinks;
    }
  }
}

void TForm2::Button1Click() {
  if (OnCloseAborted) OnCloseAborted();
  // Toggle flips each timer, so the result depends on its state at this moment: whoever opens the
  // console must leave the three in the opposite state to the one wanted afterwards.
  form1_.Timer1.Toggle();
  form1_.Timer2.Toggle();
  form1_.Timer3.Toggle();
}

}  // namespace korvalo
