// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "second_process.h"

#include <cstdlib>
#include <utility>
#include <vector>

namespace korvalo {

namespace {

// Built on first use, so registering from any file's static initialiser is safe.
std::vector<std::pair<const char*, SecondProcessPart>>& Parts() {
  static std::vector<std::pair<const char*, SecondProcessPart>> parts;
  return parts;
}

}  // namespace

bool RegisterSecondProcess(const char* variable, SecondProcessPart part) {
  Parts().emplace_back(variable, part);
  return true;
}

std::optional<int> RunSecondProcessIfAsked() {
  for (const auto& [variable, part] : Parts()) {
    if (const char* order = std::getenv(variable)) return part(order);
  }
  return std::nullopt;
}

}  // namespace korvalo
