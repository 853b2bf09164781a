// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <vector>

namespace korvalo {

// The lines of the level file last read. A line the file does not have reads as empty text.
// Before the first successful read they are the single line "Memo1".
class LevelLines {
 public:
  const std::string& Line(std::size_t index) const {
    static const std::string kEmpty;
    return index < lines_.size() ? lines_[index] : kEmpty;
  }
  // A line the loader takes as a number: the same text, noted where somebody asked for it.
  const std::string& Value(std::size_t index) const {
    if (valueReads_ != nullptr) valueReads_->push_back(index);
    return Line(index);
  }
  std::size_t Count() const { return lines_.size(); }
  void Replace(std::vector<std::string> lines) { lines_ = std::move(lines); }

  // From here on, notes the index of every line read as a value, in the order read; nullptr
  // stops it. For tools that explain a level file; the game itself never asks.
  void NoteValueReads(std::vector<std::size_t>* reads) { valueReads_ = reads; }

 private:
  std::vector<std::string> lines_{"Memo1"};
  std::vector<std::size_t>* valueReads_ = nullptr;
};

}  // namespace korvalo
