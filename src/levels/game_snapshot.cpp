// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "levels/game_snapshot.h"

#include <bit>
#include <tuple>

namespace korvalo::levels {

namespace {

// The fields that decide the game's future; the score row and the flash only show.
auto PlayFields(const GameSnapshot& s) {
  // The tuple holds references into s, so it must be used before s goes away. SamePlay and
  // PlayHash share this list, which keeps equal snapshots at equal hashes; a field added here
  // takes part in both.
  return std::tie(s.Lives, s.Score, s.PlayerX, s.PlayerY, s.PlayerDX, s.PlayerDY, s.Enemy1X,
                  s.Enemy1Y, s.Enemy2X, s.Enemy2Y, s.CrocY, s.SnakeY, s.BeamCooldown,
                  s.BeamRecharging, s.extraLifeShown, s.dotsShown);
}

}  // namespace

GameSnapshot GameSnapshot::Of(const TForm1& f) {
  // The values follow the declaration order of the struct. Most are 32-bit integers, so two
  // swapped entries would still compile. The 0 is dotsShown, filled in below.
  GameSnapshot s{
      f.Lives,           f.Score,           f.DisplayScore, f.PlayTicks,     f.PlayerX,
      f.PlayerY,         f.PlayerDX,        f.PlayerDY,     f.PlayerPrevX,   f.PlayerPrevY,
      f.Enemy1X,         f.Enemy1Y,         f.Enemy2X,      f.Enemy2Y,       f.Enemy2PrevX,
      f.Enemy2PrevY,     f.CrocY,           f.SnakeY,       f.ImageList2Tag, f.ImageList3Tag,
      f.BeamCooldown,    f.BeamRecharging,  f.TrapRedTicks, f.l.Visible(),   0,
      f.tf.BrushColor(), f.tf2.BrushColor()};
  for (int n = 1; n <= TForm1::kDots; ++n) {
    // With only p1 and p3 visible, bits 0 and 2 are set and the mask is 5.
    if (f.Dot(n).Visible()) s.dotsShown |= 1u << (n - 1);
  }
  return s;
}

// Restores play state only, so the form must already be laid out with the level the snapshot came
// from.
void GameSnapshot::ApplyTo(TForm1& f) const {
  f.Lives = Lives;
  f.Score = Score;
  f.DisplayScore = DisplayScore;
  f.PlayTicks = PlayTicks;
  f.PlayerX = PlayerX;
  f.PlayerY = PlayerY;
  f.PlayerDX = PlayerDX;
  f.PlayerDY = PlayerDY;
  f.PlayerPrevX = PlayerPrevX;
  f.PlayerPrevY = PlayerPrevY;
  f.Enemy1X = Enemy1X;
  f.Enemy1Y = Enemy1Y;
  f.Enemy2X = Enemy2X;
  f.Enemy2Y = Enemy2Y;
  f.Enemy2PrevX = Enemy2PrevX;
  f.Enemy2PrevY = Enemy2PrevY;
  f.CrocY = CrocY;
  f.SnakeY = SnakeY;
  f.ImageList2Tag = ImageList2Tag;
  f.ImageList3Tag = ImageList3Tag;
  f.BeamCooldown = BeamCooldown;
  f.BeamRecharging = BeamRecharging;
  f.TrapRedTicks = TrapRedTicks;
  f.l.SetVisible(extraLifeShown);
  // Writes every dot, so that dots eaten since the snapshot reappear.
  for (int n = 1; n <= TForm1::kDots; ++n) f.Dot(n).SetVisible((dotsShown >> (n - 1)) & 1u);
  f.tf.SetBrushColor(trapColor);
  f.tf2.SetBrushColor(trap2Color);
}

int GameSnapshot::DotsLeft() const {
  return std::popcount(dotsShown);
}

bool GameSnapshot::SamePlay(const GameSnapshot& other) const {
  return PlayFields(*this) == PlayFields(other);
}

std::size_t GameSnapshot::PlayHash() const {
  // FNV-1a in 64 bits on every host (the browser's size_t has 32).
  std::uint64_t h = 1469598103934665603ull;
  std::apply(
      [&h](const auto&... field) {
        ((h = (h ^ static_cast<std::uint64_t>(static_cast<std::uint32_t>(field))) *
              1099511628211ull),
         ...);
      },
      PlayFields(*this));
  // Where size_t has 32 bits, this keeps the low half.
  return static_cast<std::size_t>(h);
}

}  // namespace korvalo::levels
