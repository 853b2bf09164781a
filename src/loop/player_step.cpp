// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The player's tick: the traps flash, the player steps, and every collision of the player with
// enemies, traps, the extra life, walls and dots is decided, in a fixed order in which a hit never
// skips the later tests: they see the position the hit left behind.
#include "game/figures.h"
#include "game/form1.h"

namespace korvalo {

namespace {

// One draw in five turns the trap red.
constexpr std::int32_t kTrapDrawRange = 5;
constexpr std::int32_t kTrapRedDraw = 3;

constexpr std::int32_t kPointsPerDot = 10;
constexpr const char* kLeftTheWindow = "Willkommen in Amerika, damit ist das Spiel zu Ende";

}  // namespace

void TForm1::Timer1Timer() {
  PlayTicks = Add(PlayTicks, 1);
  const std::int32_t livesAtStart = Lives;
  FlashTraps();
  LeaveIfOutside();
  ErasePlayerSquare();
  StepPlayer();
  CatchByEnemy1();
  CatchByEnemy2();
  CatchByTrap1();
  CatchByTrap2();
  TakeExtraLife();
  StopAtWalls();
  CheckWin();
  EatDots();
  DrawPlayer(livesAtStart);
}

// The random source starts afresh from the clock on every tick. A red draw keeps tf red until the
// next tick; tf2 takes tf's colour before tf turns black, so it stays red one tick longer.
void TForm1::FlashTraps() {
  random().Randomize(host().TimeOfDayMs());
  TrapRedTicks = static_cast<std::uint8_t>(TrapRedTicks - 1);
  if (random().Random(kTrapDrawRange) == kTrapRedDraw) {
    tf.SetBrushColor(clRed);
    TrapRedTicks = 1;
  }
  tf2.SetBrushColor(tf.BrushColor());
  if (TrapRedTicks == 0) tf.SetBrushColor(clBlack);
}

// Measured against the window's outer size, so on the right and at the bottom the player may
// wander a little beyond the visible area first. The tick still runs to its end; the program
// ends when the closed window's event loop does.
void TForm1::LeaveIfOutside() {
  const WindowSize outer = host().OuterWindowSize();
  if (PlayerX < 0 || PlayerY < 0 || PlayerX > Add(outer.width, kPlayerLeaveMargin) ||
      PlayerY > Add(outer.height, kPlayerLeaveMargin)) {
    Timer2.SetEnabled(false);
    Timer1.SetEnabled(false);
    Timer3.SetEnabled(false);
    host().ShowMessage(kLeftTheWindow);
    host().CloseMainWindow();
  }
}

// Nothing beneath the square is repainted: a wall the sprite overlapped keeps a black notch
// until it is run into or the window is repainted.
void TForm1::ErasePlayerSquare() {
  PlayerPrevX = PlayerX;
  PlayerPrevY = PlayerY;
  canvas().FillRect(FigureSquare(PlayerPrevX, PlayerPrevY), CanvasBrushColor);
}

void TForm1::StepPlayer() {
  PlayerX = Add(PlayerX, PlayerDX);
  PlayerY = Add(PlayerY, PlayerDY);
}

void TForm1::CatchByEnemy1() {
  CatchByEnemy(Enemy1X, Enemy1Y, Enemy1StartX, Enemy1StartY);
}

// Enemy 2 goes back to its own start; enemy 1 keeps its place.
void TForm1::CatchByEnemy2() {
  if (HasEnemy2 == 1) CatchByEnemy(Enemy2X, Enemy2Y, Enemy2StartX, Enemy2StartY);
}

// An enemy ends the game only when the lives drop below 0.
void TForm1::CatchByEnemy(std::int32_t& enemyX, std::int32_t& enemyY, std::int32_t startX,
                          std::int32_t startY) {
  if (!Touches(BoxOf(PlayerX, PlayerY, kPlayerReachOfEnemiesAndTraps), EnemyBox(enemyX, enemyY)))
    return;
  canvas().FillRect(FigureSquare(enemyX, enemyY), CanvasBrushColor);
  canvas().FillRect(FigureSquare(PlayerX, PlayerY), CanvasBrushColor);
  enemyX = startX;
  enemyY = startY;
  SendPlayerToStart();
  Lives = Sub(Lives, 1);
  if (Lives >= 0) {
    ShowLives();
  } else {
    GameOverHandOff();
  }
}

// tf counts even while the option hides it.
void TForm1::CatchByTrap1() {
  CatchByTrap(tf);
}

void TForm1::CatchByTrap2() {
  if (tf2.Visible()) CatchByTrap(tf2);
}

// A trap sends enemy 1 home too, and ends the game as soon as the lives reach 0.
void TForm1::CatchByTrap(const TShape& trap) {
  if (!Touches(BoxOf(PlayerX, PlayerY, kPlayerReachOfEnemiesAndTraps), trap.Bounds())) return;
  canvas().FillRect(FigureSquare(PlayerX, PlayerY), CanvasBrushColor);
  Lives = Sub(Lives, 1);
  Enemy1X = Enemy1StartX;
  Enemy1Y = Enemy1StartY;
  SendPlayerToStart();
  if (Lives > 0) {
    ShowLives();
  } else {
    GameOverHandOff();
  }
}

void TForm1::TakeExtraLife() {
  if (!l.Visible() || !Touches(BoxOf(PlayerX, PlayerY, kPlayerReachOfExtraLife), l.Bounds()))
    return;
  Lives = Add(Lives, 1);
  l.SetVisible(false);
  if (Lives > 0) {
    ShowLives();
  } else {
    GameOverHandOff();
  }
}

// Both coordinates go back together, so a diagonal step into a wall does not slide along it; the
// step stays, and the player presses against the wall, repainting it, on every tick. Later walls
// are tested at the restored position.
void TForm1::StopAtWalls() {
  for (int n = 1; n <= kWalls; ++n) {
    const TShape& wall = Shape(n);
    if (!Touches(PlayerWallBox(PlayerX, PlayerY, WallInset), wall.Bounds())) continue;
    PlayerX = PlayerPrevX;
    PlayerY = PlayerPrevY;
    canvas().Refresh(wall);
  }
}

// The dots are counted before this tick eats any, so a level is won on the tick after the one
// that ate its last dot; the rest of that tick still runs.
void TForm1::CheckWin() {
  int eaten = 0;
  for (int n = 1; n <= kDots; ++n) eaten += Dot(n).Visible() ? 0 : 1;
  if (eaten > kDots - 1) DeclareLevelWon();
}

void TForm1::EatDots() {
  for (int n = 1; n <= kDots; ++n) {
    TShape& dot = Dot(n);
    if (!dot.Visible() || !Touches(BoxOf(PlayerX, PlayerY, kPlayerReachOfDots), dot.Bounds()))
      continue;
    Score = Add(Score, kPointsPerDot);
    dot.SetVisible(false);
  }
}

// A tick that won or lost a life leaves the player undrawn; the next tick draws it.
void TForm1::DrawPlayer(std::int32_t livesAtStart) {
  if (Lives == livesAtStart) canvas().DrawFrame(ImageList::Figures, kPlayerFrame, PlayerX, PlayerY);
}

}  // namespace korvalo
