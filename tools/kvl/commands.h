// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <stdexcept>
#include <string>
#include <vector>

namespace korvalo::levels {

// kvl's exit codes.
inline constexpr int kExitSound = 0;   // done; every file sound
inline constexpr int kExitFaulty = 1;  // a level with faults, a file that cannot be read or written
inline constexpr int kExitUsage = 2;   // a wrong command line or a bad line in a key script
inline constexpr int kExitNotWon = 3;  // kvl play: the keys ran to their end without winning

// A wrong command line; what() says what is wrong, kvl adds its usage.
class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The replay commands, each given the arguments after its name; they give the exit code.
int PlayCommand(const std::vector<std::string>& args);
int SolveCommand(const std::vector<std::string>& args);
int SoakCommand(const std::vector<std::string>& args);

}  // namespace korvalo::levels
