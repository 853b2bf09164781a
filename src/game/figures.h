// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstdint>

#include "platform/rect.h"

// The figures' sizes, steps and collision boxes, written once: the game's ticks decide with them,
// and the level engine's checks, reach walk and solver, the dialogs and the editor predict the
// game with the very same numbers. A box here changed changes all of them together.

namespace korvalo {

// --- The player and the enemies --------------------------------------------------------------

// The player and the enemies are 15 x 15 sprites; erasing one fills exactly its square.
constexpr std::int32_t kFigureSide = 15;

constexpr Rect FigureSquare(std::int32_t x, std::int32_t y) {
  return {x, y, kFigureSide, kFigureSide};
}

// Frames of the figures' image list.
constexpr int kPlayerFrame = 0;
constexpr int kEnemyFrame = 1;

// A direction key sets a step of 7 pixels on each axis it names; the player takes it every tick.
constexpr std::int32_t kPlayerStep = 7;

struct Move {
  std::int32_t dx, dy;
};

// The eight steps a direction key can set, in the order the level engine's reach walks try them.
constexpr std::array<Move, 8> kPlayerMoves{{{-kPlayerStep, -kPlayerStep},
                                            {0, -kPlayerStep},
                                            {kPlayerStep, -kPlayerStep},
                                            {-kPlayerStep, 0},
                                            {kPlayerStep, 0},
                                            {-kPlayerStep, kPlayerStep},
                                            {0, kPlayerStep},
                                            {kPlayerStep, kPlayerStep}}};

// The game ends when the player stands more than this beyond the window's right or bottom edge
// (or at all beyond its left or top edge).
constexpr std::int32_t kPlayerLeaveMargin = 10;

// A figure's box in one kind of test, as offsets from the sprite's top-left corner (x, y):
// [x + left, x + right) x [y + top, y + bottom). Each kind of test has its own.
struct Reach {
  std::int32_t left, top, right, bottom;
};

constexpr Box BoxOf(std::int32_t x, std::int32_t y, const Reach& r) {
  return BoxAround(x, y, r.left, r.top, r.right, r.bottom);
}

// The player's boxes.
constexpr Reach kPlayerReachOfEnemiesAndTraps{-2, -2, 12, 12};
constexpr Reach kPlayerReachOfExtraLife{1, 1, 12, 12};  // and of the teleporter pads
constexpr Reach kPlayerReachOfDots{1, -2, 12, 12};      // and of the crocodile and the snake
// Against walls the box starts WallInset inside the sprite's left and top edges.
constexpr std::int32_t kPlayerWallReachRight = 11;
constexpr std::int32_t kPlayerWallReachBottom = 11;

constexpr Box PlayerWallBox(std::int32_t x, std::int32_t y, std::int32_t wallInset) {
  return BoxAround(x, y, wallInset, wallInset, kPlayerWallReachRight, kPlayerWallReachBottom);
}

// An enemy's own box, the one the player's box is tested against: it reaches one pixel left of
// and above its sprite and stops three pixels short of its right and bottom edges.
constexpr Reach kEnemyReach{-1, -1, 12, 12};

constexpr Rect EnemyBox(std::int32_t x, std::int32_t y) {
  return {Sub(x, 1), Sub(y, 1), kEnemyReach.right - kEnemyReach.left,
          kEnemyReach.bottom - kEnemyReach.top};
}

// An enemy against the walls: two pixels above the sprite, leaving out its left-most column, its
// three right-hand columns and its three bottom rows.
constexpr Reach kEnemyReachOfWalls{1, -2, 12, 12};

// An enemy against the hidden blocks: its sprite's square moved right and down by the inset.
// Enemy 2's block box lies two pixels further right and down than enemy 1's.
constexpr std::int32_t kEnemy1BlockInset = 1;
constexpr std::int32_t kEnemy2BlockInset = 3;

constexpr Box EnemyBlockBox(std::int32_t x, std::int32_t y, std::int32_t inset) {
  return BoxAround(x, y, inset, inset, inset + kFigureSide, inset + kFigureSide);
}

// --- The crocodile and the snake ---------------------------------------------------------------

// Each walks its column by this many pixels a tick, down for the crocodile and up for the snake.
constexpr std::int32_t kPatrolStride = 5;

constexpr std::int32_t kCrocWidth = 24;
constexpr std::int32_t kCrocHeight = 83;
constexpr std::int32_t kSnakeWidth = 10;
constexpr std::int32_t kSnakeHeight = 50;

// A mover's box against the player's: one pixel left of and above its sprite, to its right and
// bottom edges.
constexpr Rect PatrolBox(std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height) {
  return {Sub(x, 1), Sub(y, 1), width + 1, height + 1};
}

}  // namespace korvalo
