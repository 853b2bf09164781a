// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

namespace korvalo {

// Game arithmetic is 32-bit and wraps like the original's, so that level values far outside
// the window can never make a sum undefined.
constexpr std::int32_t Wrap(std::int64_t v) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(v)));
}
constexpr std::int32_t Add(std::int32_t a, std::int32_t b) {
  return Wrap(static_cast<std::int64_t>(a) + b);
}
constexpr std::int32_t Sub(std::int32_t a, std::int32_t b) {
  return Wrap(static_cast<std::int64_t>(a) - b);
}

// The bounds of a control or sprite: Left, Top, Width, Height in client pixels.
struct Rect {
  std::int32_t Left = 0;
  std::int32_t Top = 0;
  std::int32_t Width = 0;
  std::int32_t Height = 0;

  constexpr std::int32_t Right() const { return Add(Left, Width); }
  constexpr std::int32_t Bottom() const { return Add(Top, Height); }
  friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

// A half-open box [x1, x2) x [y1, y2), the shape of every collision test of the game.
struct Box {
  std::int32_t x1 = 0;
  std::int32_t y1 = 0;
  std::int32_t x2 = 0;
  std::int32_t y2 = 0;
};

// The box reaching from (x + dx1, y + dy1) to (x + dx2, y + dy2), wrapping like the game does.
constexpr Box BoxAround(std::int32_t x, std::int32_t y, std::int32_t dx1, std::int32_t dy1,
                        std::int32_t dx2, std::int32_t dy2) {
  return Box{Add(x, dx1), Add(y, dy1), Add(x, dx2), Add(y, dy2)};
}

// Four strict comparisons of signed integers: the box touches the rectangle.
constexpr bool Touches(const Box& b, const Rect& r) {
  return b.x1 < r.Right() && r.Left < b.x2 && b.y1 < r.Bottom() && r.Top < b.y2;
}

}  // namespace korvalo
