// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The crocodile and the snake: each walks its fixed column by 5 pixels a tick, jumps back once it
// has passed its threshold, repaints what it walked over, and costs the player a life on contact.
// Both run the same step, driven by the table of their values below.
#include <array>
#include <cstdint>

#include "game/figures.h"
#include "game/form1.h"

namespace korvalo {

namespace {

// What a mover repaints under itself before it moves on, group by group.
enum class RepairGroup { Dots, Pads, Walls };

struct Patrol {
  std::int32_t TForm1::*x;
  std::int32_t TForm1::*y;
  std::int32_t TForm1::*wrapY;
  std::int32_t TForm1::*endY;
  // The frame to draw next, kept with the image list and carried from level to level.
  std::int32_t TForm1::*frame;
  std::int32_t width;
  std::int32_t height;
  ImageList images;
  // Tested before the step: has the mover passed its threshold?
  bool (*passedEnd)(std::int32_t y, std::int32_t endY);
  std::int32_t stride;
  std::int32_t (*nextFrame)(std::int32_t frame);
  std::array<RepairGroup, 3> repairOrder;
};

// Walks down, head first, in two frames; wraps once it is at or below its end.
constexpr Patrol kCrocodile{
    &TForm1::CrocX,
    &TForm1::CrocY,
    &TForm1::CrocStartY,
    &TForm1::CrocEndY,
    &TForm1::ImageList2Tag,
    kCrocWidth,
    kCrocHeight,
    ImageList::Crocodile,
    [](std::int32_t y, std::int32_t endY) { return y >= endY; },
    +kPatrolStride,
    [](std::int32_t frame) -> std::int32_t { return frame == 0 ? 1 : 0; },
    {RepairGroup::Dots, RepairGroup::Pads, RepairGroup::Walls},
};

// Climbs, head first, in three frames; wraps once it is above its end.
constexpr Patrol kSnake{
    &TForm1::SnakeX,
    &TForm1::SnakeY,
    &TForm1::SnakeStartY,
    &TForm1::SnakeEndY,
    &TForm1::ImageList3Tag,
    kSnakeWidth,
    kSnakeHeight,
    ImageList::Snake,
    [](std::int32_t y, std::int32_t endY) { return y < endY; },
    -kPatrolStride,
    [](std::int32_t frame) -> std::int32_t {
      const std::int32_t next = Add(frame, 1);
      return next > 2 ? 0 : next;
    },
    {RepairGroup::Pads, RepairGroup::Dots, RepairGroup::Walls},
};

Rect SpriteOf(const TForm1& form, const Patrol& p) {
  return {form.*p.x, form.*p.y, p.width, p.height};
}

void EraseSprite(TForm1& form, const Patrol& p) {
  form.canvas().FillRect(SpriteOf(form, p), form.CanvasBrushColor);
}

// The repair box leaves out the sprite's left-most column and reaches two pixels above it.
// Visibility plays no part: a hidden control simply paints nothing.
void RepairUnder(TForm1& form, const Patrol& p) {
  const Box box = BoxAround(form.*p.x, form.*p.y, 1, -2, p.width, p.height);
  auto repairIfTouched = [&](const TControl& c) {
    if (Touches(box, c.Bounds())) form.canvas().Refresh(c);
  };
  for (RepairGroup group : p.repairOrder) {
    switch (group) {
      case RepairGroup::Dots:
        for (int n = 1; n <= TForm1::kDots; ++n) repairIfTouched(form.Dot(n));
        break;
      case RepairGroup::Pads:
        repairIfTouched(form.Image1);
        repairIfTouched(form.Image2);
        break;
      case RepairGroup::Walls:
        for (int n = 1; n <= TForm1::kWalls; ++n) repairIfTouched(form.Shape(n));
        break;
    }
  }
}

// The wrap comes before the step, so a mover is never drawn on its wrap row itself.
void WrapAndStep(TForm1& form, const Patrol& p) {
  std::int32_t& y = form.*p.y;
  if (p.passedEnd(y, form.*p.endY)) y = form.*p.wrapY;
  y = Add(y, p.stride);
}

void DrawSprite(TForm1& form, const Patrol& p) {
  form.canvas().DrawFrame(p.images, form.*p.frame, form.*p.x, form.*p.y);
}

void AdvanceFrame(TForm1& form, const Patrol& p) {
  form.*p.frame = p.nextFrame(form.*p.frame);
}

// The player's box [x + 1, x + 12) x [y - 2, y + 12) against the mover's, which reaches one
// pixel left of and above its sprite.
bool TouchesPlayer(const TForm1& form, const Patrol& p) {
  const Box player = BoxOf(form.PlayerX, form.PlayerY, kPlayerReachOfDots);
  return Touches(player, PatrolBox(form.*p.x, form.*p.y, p.width, p.height));
}

void Walk(TForm1& form, const Patrol& p) {
  EraseSprite(form, p);
  RepairUnder(form, p);
  WrapAndStep(form, p);
  DrawSprite(form, p);
  AdvanceFrame(form, p);
}

}  // namespace

void TForm1::StepCrocodile() {
  Walk(*this, kCrocodile);
  if (TouchesPlayer(*this, kCrocodile)) CatchByPatrol(SpriteOf(*this, kCrocodile), CrocY);
}

void TForm1::StepSnake() {
  Walk(*this, kSnake);
  if (TouchesPlayer(*this, kSnake)) CatchByPatrol(SpriteOf(*this, kSnake), SnakeY);
}

// The mover vanishes until its next step and goes to the first enemy's start row; the player goes
// back to its start undrawn, and its own next tick draws it.
void TForm1::CatchByPatrol(const Rect& sprite, std::int32_t& patrolY) {
  canvas().FillRect(sprite, CanvasBrushColor);
  canvas().FillRect(FigureSquare(PlayerX, PlayerY), CanvasBrushColor);
  patrolY = Enemy1StartY;
  SendPlayerToStart();
  Lives = Sub(Lives, 1);
  if (Lives < 0) {
    GameOverHandOff();
  } else {
    ShowLives();
  }
}

}  // namespace korvalo
