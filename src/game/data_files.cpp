// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/data_files.h"

#include <filesystem>
#include <system_error>

namespace korvalo {

namespace {

// A folder of that name is not the file looked for.
bool FileThere(const std::filesystem::path& path) {
  std::error_code ec;
  const auto status = std::filesystem::status(path, ec);
  return !ec && std::filesystem::exists(status) && !std::filesystem::is_directory(status);
}

}  // namespace

std::string FindDataFile(const std::string& name, const std::string& dataDir) {
  if (FileThere(name) || dataDir.empty()) return name;
  const std::filesystem::path beside = std::filesystem::path(dataDir) / name;
  if (FileThere(beside)) return beside.string();
  return name;
}

}  // namespace korvalo
