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
  std::size_t Count() const { return lines_.size(); }
  void Replace(std::vector<std::string> lines) { lines_ = std::move(lines); }

 private:
  std::vector<std::string> lines_{"Memo1"};
};

}  // namespace korvalo
