// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/random_source.h"

namespace korvalo {

std::int32_t RandomSource::Random(std::int32_t range) {
  seed_ = seed_ * 0x08088405u + 1u;
  if (range <= 0) return 0;
  return static_cast<std::int32_t>(
      (static_cast<std::uint64_t>(seed_) * static_cast<std::uint32_t>(range)) >> 32);
}

}  // namespace korvalo
