// The teleporter pads: a player standing on one pad is sent to the other, then the beam energy
// recharges for a hundred ticks of Timer4 before the next jump.
#include "game/form1.h"

namespace korvalo {

namespace {

constexpr std::int32_t kRechargeTicks = 100;

}  // namespace

bool TForm1::PlayerTouchesPad(const TImage& pad) const {
  return Touches(BoxAround(PlayerX, PlayerY, 1, 1, 12, 12), pad.Bounds());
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
}

void TForm1::Timer4Timer() {
  if (BeamCooldown > 0) --BeamCooldown;
  ener.SetPosition(Sub(kRechargeTicks, BeamCooldown));
}

}  // namespace korvalo
