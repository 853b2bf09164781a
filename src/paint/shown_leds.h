// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <unordered_map>

#include "platform/controls.h"

namespace korvalo {

// How each digit looked when it was last shown. The score row redraws its digits ten times a
// second, mostly into the pixels they already had: such a change need not be shown again.
class ShownLeds {
 public:
  // Whether a change notice of `control` leaves it looking as it was last shown, with `before`
  // its bounds before the change; notes how it looks now. False for anything but a digit.
  bool LookAsShown(const TControl& control, const Rect& before);
  void Clear() { shown_.clear(); }

 private:
  struct Look {
    std::uint64_t revision;
    bool visible;
    Rect bounds;
    bool operator==(const Look&) const = default;
  };
  std::unordered_map<const TControl*, Look> shown_;
};

}  // namespace korvalo
