// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/level_file.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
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

// Cuts a stream of bytes into lines, keeping no more than the format can use.
class LineSplitter {
 public:
  // False once nothing more is wanted: enough lines, or the end of the text.
  bool Wants() const { return !ended_ && lines_.size() < kLevelFileMaxLines; }

  void Feed(const char* bytes, std::size_t count) {
    for (std::size_t i = 0; i < count && Wants(); ++i) Take(bytes[i]);
  }

  // The bytes ran out, or the byte budget did while more was to come.
  std::vector<std::string> Finish(bool cut) {
    if (cut && open_ && !ended_) cut_ = true;
    if (open_ && lines_.size() < kLevelFileMaxLines) EndLine();
    return std::move(lines_);
  }

 private:
  void Take(char c) {
    const bool afterCr = afterCr_;
    afterCr_ = false;
    if (c == '\0') {
      ended_ = true;
    } else if (c == '\n') {
      if (!afterCr) EndLine();  // the LF of a CRLF
    } else if (c == '\r') {
      EndLine();
      afterCr_ = true;
    } else {
      open_ = true;
      if (line_.size() < kLevelFileMaxLineBytes) {
        line_.push_back(c);
      } else {
        cut_ = true;
      }
    }
  }

  void EndLine() {
    if (cut_) line_ += kLevelLineCut;
    lines_.push_back(std::move(line_));
    line_.clear();
    open_ = false;
    cut_ = false;
  }

  std::vector<std::string> lines_;
  std::string line_;
  bool open_ = false;  // the current line has bytes and no line end yet
  bool cut_ = false;
  bool afterCr_ = false;
  bool ended_ = false;
};

}  // namespace

std::optional<std::vector<std::string>> ReadLevelFile(const std::string& path) {
  if (path.empty() || !Readable(path)) return std::nullopt;
  // Plain C files rather than a stream: the browser's build then carries no stream library,
  // which is most of its size.
  const std::unique_ptr<std::FILE, int (*)(std::FILE*)> in(std::fopen(path.c_str(), "rb"),
                                                           &std::fclose);
  if (!in) return std::nullopt;

  LineSplitter splitter;
  std::size_t budget = kLevelFileMaxBytes;
  char buffer[4096];
  while (splitter.Wants() && budget > 0) {
    const std::size_t got = std::fread(buffer, 1, std::min(sizeof buffer, budget), in.get());
    if (got == 0) break;
    budget -= got;
    splitter.Feed(buffer, got);
  }
  if (std::ferror(in.get())) return std::nullopt;
  const bool moreToCome = budget == 0 && std::fgetc(in.get()) != EOF;
  return splitter.Finish(moreToCome);
}

std::vector<std::string> SplitLevelText(std::string_view text) {
  LineSplitter splitter;
  splitter.Feed(text.data(), std::min(text.size(), kLevelFileMaxBytes));
  return splitter.Finish(text.size() > kLevelFileMaxBytes);
}

}  // namespace korvalo
