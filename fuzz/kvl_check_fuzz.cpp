// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// kvl check over any file: the level author's checker reports, it never falls over; and the
// check of the same bytes held in memory, as an editor runs it, finds exactly the same.
#include <cstdlib>
#include <string_view>

#include "levels/level_check.h"
#include "temp_input_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto fromFile = korvalo::levels::CheckLevelFile(korvalo::fuzz::WriteInputFile(data, size));
  const auto inMemory =
      korvalo::levels::CheckLevelText(std::string_view(reinterpret_cast<const char*>(data), size));
  if (!(fromFile == inMemory)) std::abort();
  return 0;
}
