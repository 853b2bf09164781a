// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QTemporaryFile>
#include <memory>
#include <string>
#include <vector>

namespace korvalo {

// `korvalo2 T LINK`: a level's link, or its code alone, where the test game takes its level file.
// The level is written to a file of its own that lasts as long as the program, since the game
// reads its level file again at every new game.
class LinkedLevel {
 public:
  // Puts the path of the link's level in place of the link in `args` ("T" LINK ...). A level file
  // of that name wins over a link. False, with `why` in the game's language, when the link
  // cannot be read; `args` is then as it was.
  bool Resolve(std::vector<std::string>& args, std::string& why);

 private:
  std::unique_ptr<QTemporaryFile> file_;
};

}  // namespace korvalo
