// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "paint/shown_leds.h"

#include "led/led.h"

namespace korvalo {

// Answers from the look stored under the digit's address; a digit met for the first time counts as
// changed.
bool ShownLeds::LookAsShown(const TControl& control, const Rect& before) {
  if (control.Kind() != ControlKind::Led) return false;
  const auto& led = static_cast<const TLED&>(control);
  const Look now{led.PixelsRevision(), led.Visible(), led.ClientBounds()};
  auto [it, isNew] = shown_.try_emplace(&control, now);
  const bool same = !isNew && it->second == now && before == now.bounds;
  // Stored on a mismatch too, so the next notice compares against this look.
  it->second = now;
  return same;
}

}  // namespace korvalo
