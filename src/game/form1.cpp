// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/form1.h"

#include <algorithm>
#include <cctype>

#include "game/form1_layout.h"
#include "platform/text_encoding.h"

namespace korvalo {

namespace {

// Builds the main window's components from the stored layout and connects them to the code that
// runs the game. The constructor creates the controls, sorts them into three lists (painted
// surface, strip, windowed), registers the canvas as their observer, then hangs up the menu and
// binds click and timer handlers to methods of the form. Numbered walls, dots and blocks live in
// vectors filled first, because the lists take pointers from them. FindComponent and ParamStr are
// the lookups the rest of the game uses afterwards.
std::string Numbered(std::string_view prefix, int n) {
  return std::string(prefix) + std::to_string(n);
}

}  // namespace

// Members are initialised in the order the header declares them. services_ comes after the timers
// there, so they take services.timers from the parameter, and services is moved from only once
// they exist.
TForm1::TForm1(Form1Services services)
    : tf("tf", layout::kTrap, layout::kTrapLook),
      Label2("Label2", layout::kMessageLabel, "Gewonnen", layout::kMessageFont, true, clBlack,
             false),
      l("l", layout::kExtraLife, Picture::ExtraLife, true),
      Image1("Image1", layout::kPad1, Picture::Teleporter, false),
      Image2("Image2", layout::kPad2, Picture::Teleporter, false),
      tf2("tf2", layout::kTrap2, layout::kTrapLook),
      Panel2("Panel2", layout::kCover, "Panel2", clBlack, kWindowFont),
      Panel1("Panel1", layout::kStrip, "", clBlack, kWindowFont),
      l2("l2", layout::kScoreLed2),
      l1("l1", layout::kScoreLed1),
      l3("l3", layout::kScoreLed3),
      l4("l4", layout::kScoreLed4),
      l5("l5", layout::kScoreLed5),
      Label3("Label3", layout::kLivesLabel, "Leben:", layout::kLivesFont, false),
      LED1("LED1", layout::kLivesLed1),
      LED2("LED2", layout::kLivesLed2),
      LED3("LED3", layout::kLivesLed3),
      Label4("Label4", layout::kUnusedLabel, "Label4", kWindowFont, false),
      Label5("Label5", layout::kLevelLabel, "Level:", layout::kLevelFont, false),
      Label1("Label1", layout::kScoreLabel, "Punkte:", layout::kScoreFont, false),
      leb1("leb1", layout::kLevelLed1),
      leb2("leb2", layout::kLevelLed2),
      pause("pause", layout::kPauseLabel, "Pause  Pause  Pause", layout::kPauseFont, false, clBlack,
            false),
      Label6("Label6", layout::kBeamLabel, "Beam-energie:", layout::kBeamFont, false),
      ener("ener", layout::kBeamBar, 0, 100, 100),
      ScoreRow{&l1, &l2, &l3, &l4, &l5},
      LivesRow{&LED3, &LED2, &LED1},
      LevelRow{&leb2, &leb1},
      MainMenu1("MainMenu1", ""),
      Datei1("Datei1", "Datei"),
      NeuesSpiel1("NeuesSpiel1", "Neues Spiel"),
      NchsterLevel1("NchsterLevel1", "Nächster Level", {.visible = false}),
      bn1("bn1", "Highscore"),
      N1("N1", "-"),
      Beenden1("Beenden1", "Beenden"),
      Optionen1("Optionen1", "Optionen"),
      ll("ll", "LL-Modus", {.checked = true}),
      tfk("tfk", "Todesfalle", {.checked = true}),
      Balkenaussehen1("Balkenaussehen1", "Balkenaussehen"),
      dd1("dd1", "Normal",
          {.checked = true, .radioItem = true, .groupIndex = 1, .isDefault = true}),
      Ellipsen1("Ellipsen1", "Ellipsen", {.radioItem = true, .groupIndex = 1}),
      Timer1(services.timers, "Timer1", 100, false),
      Timer2(services.timers, "Timer2", 100, false),
      Timer3(services.timers, "Timer3", 100, false),
      start(services.timers, "start", 500, false),
      win(services.timers, "win", 2000, false),
      bi(services.timers, "bi", 500, true),
      Timer4(services.timers, "Timer4", 10, true),
      Timer5(services.timers, "Timer5", 30000, true),
      services_(std::move(services)) {
  for (int n = 1; n <= kWalls; ++n) {
    const bool border = n <= 4;
    // Walls 1 to 4 index the border table at n - 1; the others wait on a grid of 13 columns. Wall
    // 17 gets left 24 + 9 * 12 = 132 and top 24, wall 18 starts the second row at 24, 36.
    const Rect bounds = border ? layout::kBorderWalls[static_cast<std::size_t>(n - 1)]
                               : layout::PlacedWallPlaceholder(n);
    walls_.push_back(std::make_unique<TShape>(
        Numbered("Shape", n), bounds,
        layout::StoredAsRoundRect(n) ? layout::kRoundWallLook : layout::kWallLook));
  }
  // Every dot starts at the same spot: left -10 and width 8 end at x = -2, just outside the
  // surface.
  for (int n = 1; n <= kDots; ++n) {
    dots_.push_back(std::make_unique<TShape>(Numbered("p", n), layout::kDot, layout::kDotLook));
  }
  // layout::kBlocks is the table of rectangles and the bare kBlocks the count, so the two must
  // agree in size.
  for (int n = 1; n <= kBlocks; ++n) {
    blocks_.push_back(std::make_unique<TShape>(Numbered("blo", n),
                                               layout::kBlocks[static_cast<std::size_t>(n - 1)],
                                               layout::kBlockLook, false));
  }

  // Painting order of the surface: border and first wall group, dots, trap, message, second wall
  // group, blocks, pickup, pads, second trap.
  std::vector<TControl*> graphic;
  // The walls are split at 17 because later entries paint over earlier ones: walls 18 to 30 cover
  // dots, trap and message where they overlap.
  for (int n = 1; n <= 17; ++n) graphic.push_back(&Shape(n));
  for (int n = 1; n <= kDots; ++n) graphic.push_back(&Dot(n));
  graphic.push_back(&tf);
  graphic.push_back(&Label2);
  for (int n = 18; n <= kWalls; ++n) graphic.push_back(&Shape(n));
  for (int n = 1; n <= kBlocks; ++n) graphic.push_back(&Block(n));
  graphic.insert(graphic.end(), {&l, &Image1, &Image2, &tf2});

  // l2 stands before l1 on purpose: l1 spans x 71 to 110 and l2 begins at 103, so the order
  // decides which digit shows in the overlap.
  const std::vector<TControl*> strip{&l2,   &l1,   &l3,    &l4,     &l5,     &Label3,
                                     &LED1, &LED2, &LED3,  &Label4, &Label5, &Label1,
                                     &leb1, &leb2, &pause, &Label6};
  const std::vector<TControl*> windowed{&Panel2, &Panel1, &ener};

  for (TLED* led : {&l2, &l1, &l3, &l4, &l5, &LED1, &LED2, &LED3, &leb1, &leb2}) {
    led->SetNumber(layout::kStoredDigit);
  }
  // Strip controls have coordinates relative to Panel1, whose top is 359: Label6 at 56 appears at
  // window y 415. ener is not a child of the strip and stores window coordinates.
  for (TControl* c : strip) c->SetParent(&Panel1);
  for (const std::vector<TControl*>* list :
       std::initializer_list<const std::vector<TControl*>*>{&graphic, &strip, &windowed}) {
    // A control left out of all three lists gets no observer here.
    for (TControl* c : *list) c->SetObserver(&services_.canvas);
  }
  // The members hold pointers to const, a different vector type, so the elements are converted one
  // by one instead of assigning the vector whole.
  graphic_.assign(graphic.begin(), graphic.end());
  strip_.assign(strip.begin(), strip.end());
  windowed_.assign(windowed.begin(), windowed.end());

  BuildMenu();
  BindTimers();
}

TForm1::~TForm1() = default;

// The range is tested before the accessors run, since their at() throws for a bad number.
// SetWallFigures and ShowAllDots use the result without a null check, so their loops must stay
// within kWalls and kDots.
TShape* TForm1::FindComponent(std::string_view prefix, int number) {
  if (EqualsIgnoringAsciiCase(prefix, "shape") && number >= 1 && number <= kWalls)
    return &Shape(number);
  if (EqualsIgnoringAsciiCase(prefix, "p") && number >= 1 && number <= kDots) return &Dot(number);
  if (EqualsIgnoringAsciiCase(prefix, "blo") && number >= 1 && number <= kBlocks)
    return &Block(number);
  return nullptr;
}

std::string TForm1::ParamStr(std::size_t index) const {
  // Index 0 also gives an empty string, and the test keeps index - 1 from wrapping. A missing
  // first argument therefore compares unequal to "T" and a normal game starts.
  return index >= 1 && index <= services_.args.size() ? services_.args[index - 1] : std::string();
}

void TForm1::BuildMenu() {
  MainMenu1.Add(Datei1);
  for (TMenuItem* item : {&NeuesSpiel1, &NchsterLevel1, &bn1, &N1, &Beenden1}) Datei1.Add(*item);
  MainMenu1.Add(Optionen1);
  for (TMenuItem* item : {&ll, &tfk, &Balkenaussehen1}) Optionen1.Add(*item);
  // dd1 and Ellipsen1 share group index 1 as radio items; their click handlers check only their
  // own item.
  Balkenaussehen1.Add(dd1);
  Balkenaussehen1.Add(Ellipsen1);

  // The handlers capture this, so the form must stay at one address; its copy operations are
  // deleted.
  NeuesSpiel1.OnClick = [this] { NeuesSpiel1Click(); };
  NchsterLevel1.OnClick = [this] { NchsterLevel1Click(); };
  bn1.OnClick = [this] { bn1Click(); };
  Beenden1.OnClick = [this] { Beenden1Click(); };
  ll.OnClick = [this] { llClick(); };
  tfk.OnClick = [this] { tfkClick(); };
  dd1.OnClick = [this] { dd1Click(); };
  Ellipsen1.OnClick = [this] { Ellipsen1Click(); };
}

void TForm1::BindTimers() {
  // KeyRecorder later moves this handler out, calls it from its own wrapper and puts it back when
  // destroyed, so it must be bound before a recorder is attached.
  Timer1.OnTimer = [this] { Timer1Timer(); };
  Timer2.OnTimer = [this] { Timer2Timer(); };
  Timer3.OnTimer = [this] { Timer3Timer(); };
  // Runs the intro: DisplayScore falls from 88888 by one per digit, reaching 0 after eight ticks,
  // and the ninth loads the first level and stops the timer.
  start.OnTimer = [this] { startTimer(); };
  // Works as a one-shot: DeclareLevelWon enables it and winTimer switches it off again.
  win.OnTimer = [this] { winTimer(); };
  bi.OnTimer = [this] { biTimer(); };
  Timer4.OnTimer = [this] { Timer4Timer(); };
  Timer5.OnTimer = [this] { Timer5Timer(); };
}

}  // namespace korvalo
