// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace korvalo::levels {

// The levels a command line names by link rather than by file, each written to a file of its own
// for the run and removed at its end, so every command takes a link where it takes a level file.
class LinkedLevels {
 public:
  LinkedLevels() = default;
  LinkedLevels(const LinkedLevels&) = delete;
  LinkedLevels& operator=(const LinkedLevels&) = delete;
  ~LinkedLevels();

  // `args` with every word that is a link or a bare code, and no file of that name, replaced by
  // the path of its level. Throws LinkError, naming the word, when one cannot be read.
  std::vector<std::string> Resolve(const std::vector<std::string>& args);

 private:
  std::filesystem::path folder_;
};

class LinkError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// `kvl link FILE [--page URL]`: prints the level's link.
int LinkCommand(const std::vector<std::string>& args);

}  // namespace korvalo::levels
