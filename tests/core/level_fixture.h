// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace korvalo::testing {

// The 190 lines of a plain level: every placed wall, block and the trap parked far outside the
// window, the dots in a row near the bottom, the player and the first enemy at the given starts.
// Lines can be replaced by number.
inline std::vector<std::string> LevelLinesFor(int playerX, int playerY,
                                              const std::map<int, std::string>& replaced = {}) {
  std::vector<std::string> lines(190);
  for (int wall = 0; wall < 13; ++wall) {
    for (int base : {4 * wall, 102 + 4 * wall}) {
      lines[base] = "-900";
      lines[base + 1] = "-900";
      lines[base + 2] = "10";
      lines[base + 3] = "10";
    }
  }
  for (int dot = 0; dot < 22; ++dot) {
    lines[52 + 2 * dot] = std::to_string(30 + 22 * dot);
    lines[53 + 2 * dot] = "320";
  }
  lines[96] = std::to_string(playerX);
  lines[97] = std::to_string(playerY);
  lines[98] = "-800";
  lines[99] = "-800";
  lines[100] = "500";
  lines[101] = "40";
  for (int block = 0; block < 6; ++block) {
    lines[157 + 2 * block] = "-700";
    lines[158 + 2 * block] = "-700";
  }
  for (const auto& [line, text] : replaced) lines[static_cast<std::size_t>(line)] = text;
  return lines;
}

inline void WriteLines(const std::filesystem::path& file, const std::vector<std::string>& lines) {
  std::ofstream out(file, std::ios::binary);
  for (const std::string& line : lines) out << line << '\n';
}

// A fresh folder for a test's files, removed afterwards.
class TempDir {
 public:
  TempDir() {
    static int counter = 0;
    path_ = std::filesystem::temp_directory_path() /
            ("korvalo-test-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
    std::filesystem::create_directories(path_);
  }
  ~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  const std::filesystem::path& Path() const { return path_; }
  std::string File(const std::string& name) const { return (path_ / name).string(); }

 private:
  std::filesystem::path path_;
};

}  // namespace korvalo::testing
