// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "kvl/level_links.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <system_error>
#include <variant>

#include "game/level_file.h"
#include "game/level_link.h"
#include "kvl/commands.h"

namespace korvalo::levels {

namespace {

namespace fs = std::filesystem;

// The switch has no default, so a compiler can warn when a new fault has no text here; the return
// after it serves a value outside the enumerators.
const char* FaultText(LevelLinkFault fault) {
  switch (fault) {
    case LevelLinkFault::NotALink:
      return "not a level link";
    case LevelLinkFault::Damaged:
      return "the level link is damaged or cut short";
    case LevelLinkFault::NewerVersion:
      return "the level link comes from a newer version of the game";
    case LevelLinkFault::TooLong:
      return "too long for a level link";
  }
  return "";
}

// How a word is shown in a message: a link can run to hundreds of letters.
std::string Shortened(const std::string& word) {
  // A word of 100 bytes keeps its first 40 and last 12; one of 60 or fewer is shown whole.
  return word.size() <= 60 ? word : word.substr(0, 40) + "…" + word.substr(word.size() - 12);
}

// The error_code form reports a failure as false instead of throwing, which matters because a long
// link can exceed the length the system allows for a file name.
bool IsFile(const std::string& word) {
  std::error_code ec;
  return fs::exists(word, ec);
}

}  // namespace

// An empty folder_ means that no link was unpacked. Errors are dropped because an exception
// leaving a destructor would end the program.
LinkedLevels::~LinkedLevels() {
  if (folder_.empty()) return;
  std::error_code ec;
  fs::remove_all(folder_, ec);
}

std::vector<std::string> LinkedLevels::Resolve(const std::vector<std::string>& args) {
  std::vector<std::string> resolved;
  for (const std::string& word : args) {
    // An existing file wins over a link of the same spelling. Words that are no link pass through
    // in their place, so options keep their position.
    if (!LooksLikeLevelLink(word) || IsFile(word)) {
      resolved.push_back(word);
      continue;
    }
    const auto decoded = DecodeLevelLink(word);
    if (const auto* fault = std::get_if<LevelLinkFault>(&decoded))
      throw LinkError(Shortened(word) + ": " + FaultText(*fault));
    // The folder is made at the first link, so a run without links leaves the disk alone. mkdtemp
    // writes the final name into the pattern, which is why it needs a writable string.
    if (folder_.empty()) {
      std::string pattern = (fs::temp_directory_path() / "kvl-links-XXXXXX").string();
      if (mkdtemp(pattern.data()) == nullptr) throw LinkError("cannot make a folder for linked levels");
      folder_ = pattern;
    }
    // Named after the link's own letters, so a message about it says which link it was.
    const std::string code = LevelCode(std::get<std::vector<std::string>>(decoded));
    // The number is the word's place in the list: in `a.kvl LINK` the link becomes link-2-... It
    // also keeps the same link given twice in two separate files.
    const fs::path file = folder_ / ("link-" + std::to_string(resolved.size() + 1) + "-" +
                                     code.substr(2, 8) + ".kvl");
    std::ofstream out(file, std::ios::binary);
    out << LevelFileText(std::get<std::vector<std::string>>(decoded));
    // Flushing here brings a write error, such as a full disk, to light before the path is handed
    // to a command.
    if (!out.flush()) throw LinkError("cannot write " + file.string());
    resolved.push_back(file.string());
  }
  return resolved;
}

// Arguments come from main with links already turned into files, so a link works as input here
// too. A second file name, or --page as the last word, is a usage error.
int LinkCommand(const std::vector<std::string>& args) {
  std::string level, page = KORVALO_LEVEL_PAGE;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--page" && i + 1 < args.size()) {
      page = args[++i];
    } else if (level.empty() && args[i] != "--page") {
      level = args[i];
    } else {
      throw UsageError("link takes one level file and --page URL");
    }
  }
  if (level.empty()) throw UsageError("link takes one level file");
  const auto lines = ReadLevelFile(level);
  if (!lines) {
    std::cerr << "kvl: cannot read " << level << "\n";
    return kExitFaulty;
  }
  std::cout << LevelLink(page, LevelCode(*lines)) << "\n";
  return kExitSound;
}

}  // namespace korvalo::levels
