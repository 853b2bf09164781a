// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string>

namespace korvalo {

// A test that needs other processes (two games that end at the same moment) starts its own test
// program again with an environment variable set. main() then runs the part registered for that
// variable instead of the tests and exits with its result. It runs from main(), once every static
// object of the program is built: a part run from a static initialiser would meet the objects of
// files initialised after its own unbuilt.
using SecondProcessPart = int (*)(const std::string& order);

// For use at namespace scope: `const bool kRegistered = RegisterSecondProcess("VAR", &Part);`
bool RegisterSecondProcess(const char* variable, SecondProcessPart part);

// The exit code of the part whose variable is set, if any.
std::optional<int> RunSecondProcessIfAsked();

}  // namespace korvalo
