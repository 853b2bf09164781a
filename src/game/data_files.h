// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

namespace korvalo {

// A data file named without a folder is looked up in the working directory first, then in the
// program's data directory, so the game also starts from a launcher in any folder. Gives the name
// itself when neither has it.
std::string FindDataFile(const std::string& name, const std::string& dataDir);

}  // namespace korvalo
