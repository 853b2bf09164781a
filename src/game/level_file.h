#pragma once

#include <optional>
#include <string>
#include <vector>

namespace korvalo {

// How much of a level file is read: the lines the format can use, each at most this long, and
// no more bytes in all, so a huge, binary or endless file can neither hang nor flood the game.
constexpr std::size_t kLevelFileMaxLines = 190;
constexpr std::size_t kLevelFileMaxLineBytes = 256;
constexpr std::size_t kLevelFileMaxBytes = 64 * 1024;

// The lines of a level file: LF and CRLF line ends and a missing final newline read the same.
// Nothing when the file does not exist or cannot be read (a folder, a pipe, no permission).
std::optional<std::vector<std::string>> ReadLevelFile(const std::string& path);

}  // namespace korvalo
