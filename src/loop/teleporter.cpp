// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The teleporter pads: a player standing on one pad is sent to the other, then the beam energy
// recharges for a hundred ticks of Timer4 before the next jump.
//
// Timer4 sleeps while the bar is full and nothing recharges, since a tick then changes nothing and
// would only wake the program a hundred times a second. A jump wakes it with a tick at once, which
// comes right after bi's tick at the same instant: just where the running beat had its tick, for
// bi's beat lies on Timer4's (both run from the window's creation). Only after a level without
// pads has switched bi off and a later one on again can bi's beat fall between Timer4's; then the
// bar moves by less than one beat earlier than it would have, and the jump back, which bi checks,
// comes at the same tick as ever.
#include "game/figures.h"
#include "game/form1.h"

namespace korvalo {

namespace {

constexpr std::int32_t kRechargeTicks = 100;
constexpr int kRechargeBeatMs = 10;

// A tick of a sleeping timer at this instant, after the running tick; then its beat from here.
void WakeWithATickAtOnce(TTimer& timer) {
  if (timer.Enabled()) return;
  timer.SetInterval(0);
  timer.SetEnabled(true);
}

}  // namespace

bool TForm1::PlayerTouchesPad(const TImage& pad) const {
  return Touches(BoxOf(PlayerX, PlayerY, kPlayerReachOfExtraLife), pad.Bounds());
}

void TForm1::biTimer() {
  if (BeamCooldown > 0) BeamRecharging = 1;
  if (BeamCooldown <= 0 && BeamRecharging == 1) {
    canvas().RefreshWindow();
    BeamRecharging = 0;
  }
  if (PlayerTouchesPad(Image2) && BeamCooldown <= 0) BeamTo(Image1);
  if (PlayerTouchesPad(Image1) && BeamCooldown <= 0) BeamTo(Image2);
}

void TForm1::BeamTo(const TImage& pad) {
  BeamCooldown = kRechargeTicks;
  PlayerX = pad.Left();
  PlayerY = pad.Top();
  canvas().RefreshWindow();
  WakeWithATickAtOnce(Timer4);
}

void TForm1::Timer4Timer() {
  Timer4.SetInterval(kRechargeBeatMs);  // back on the beat after a tick at once
  if (BeamCooldown > 0) --BeamCooldown;
  ener.SetPosition(Sub(kRechargeTicks, BeamCooldown));
  if (BeamCooldown == 0 && ener.Position() == ener.Max()) Timer4.SetEnabled(false);
}

}  // namespace korvalo
