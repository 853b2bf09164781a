#pragma once

#include <string>

namespace korvalo {

// The access code of the cheat console: a setting of the game in the user's settings store
// (value "2.0/Zugangscode"), "bimsa" when none is set. It is only ever read, never shown, logged
// or written.
std::string CheatAccessCode();

}  // namespace korvalo
