#include "game/level_file.h"

#include <filesystem>
#include <fstream>
#include <system_error>

namespace korvalo {

namespace {

// Regular files and devices such as /dev/zero are read; a pipe could block the game until
// someone writes to it, so it counts as unreadable like a folder.
bool Readable(const std::filesystem::path& path) {
  std::error_code ec;
  const auto type = std::filesystem::status(path, ec).type();
  if (ec) return false;
  return type == std::filesystem::file_type::regular ||
         type == std::filesystem::file_type::character;
}

}  // namespace

std::optional<std::vector<std::string>> ReadLevelFile(const std::string& path) {
  if (path.empty() || !Readable(path)) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;

  std::vector<std::string> lines;
  std::string line;
  bool lineOpen = false;
  std::size_t budget = kLevelFileMaxBytes;
  char buffer[4096];
  while (lines.size() < kLevelFileMaxLines && budget > 0) {
    in.read(buffer, static_cast<std::streamsize>(std::min(sizeof buffer, budget)));
    const auto got = static_cast<std::size_t>(in.gcount());
    if (got == 0) break;
    budget -= got;
    for (std::size_t i = 0; i < got && lines.size() < kLevelFileMaxLines; ++i) {
      const char c = buffer[i];
      if (c == '\n') {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(std::move(line));
        line.clear();
        lineOpen = false;
        continue;
      }
      lineOpen = true;
      if (line.size() < kLevelFileMaxLineBytes) line.push_back(c);
    }
  }
  if (in.bad()) return std::nullopt;
  if (lineOpen && lines.size() < kLevelFileMaxLines) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(std::move(line));
  }
  return lines;
}

}  // namespace korvalo
