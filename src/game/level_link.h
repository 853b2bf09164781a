// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace korvalo {

// A level as a short text that travels in a link: `…/index.html#level=CODE`. The address's
// fragment never reaches a server, so the link itself carries the level.
//
// The code holds the lines the game reads of a level file (ReadLevelFile's lines, each exactly
// as it stands: a broken value stays broken), so the level plays exactly as its file plays. It is
// `1.` (the format's version) and the bytes in base64url: the number of lines, then each line as
// one of the last four different lines, a number below 1024, or its bytes; and a CRC-32 over all
// of it, so that a damaged or cut code is refused rather than played half.
//
// Every level has exactly one code: the decoder takes only what the encoder writes for the lines
// it finds, so a level saved from a link gives that link again.

// Why a text is not a level.
enum class LevelLinkFault {
  NotALink,      // empty, or neither a link with `#level=` nor a code
  Damaged,       // cut, altered or made up: its check sum, its bits or its lines do not add up
  NewerVersion,  // a format this game does not know yet
  TooLong,       // longer than any level's code can be
};

// The longest code of a level, with every line as long as a level file's line can be, and some
// room: a longer text is refused before it is read.
inline constexpr std::size_t kLevelCodeMaxLength = 70000;

// The code of a level's lines, as ReadLevelFile or SplitLevelText give them.
std::string LevelCode(const std::vector<std::string>& lines);

// The lines a code carries, or why it carries none. `text` may be a whole link, a bare code, or
// either with spaces or line ends around it (as pasted from a chat).
std::variant<std::vector<std::string>, LevelLinkFault> DecodeLevelLink(std::string_view text);

// Whether a command line's word is meant as a link rather than a file: it holds `#level=`, or
// it is shaped like a bare code (a version, a dot, base64url letters).
bool LooksLikeLevelLink(std::string_view text);

// The link of a level on the page at `page` (the address of index.html or of its folder).
std::string LevelLink(std::string_view page, std::string_view code);

// The plain level file of a level's lines, as the game reads it back: each line ended by CR LF.
std::string LevelFileText(const std::vector<std::string>& lines);

// What a player is told when a link cannot be opened, in the game's language.
const char* LevelLinkFaultText(LevelLinkFault fault);

}  // namespace korvalo
