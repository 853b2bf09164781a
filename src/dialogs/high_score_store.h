#pragma once

#include <map>
#include <stdexcept>
#include <string>

namespace korvalo {

// The key of the high-score table in the user's store, and its value names "1" .. "10".
constexpr const char* kHighScoreKey = "\\Software\\Hollwick\\Korvalo\\2.0\\High";
constexpr int kHighScorePlaces = 10;

// A stored value that cannot be used: of another type than text, or a store that cannot be read
// or written. Its message is shown in the error box.
class EStoreError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The per-user store of the high-score table: a key opened with creation, and string values in it.
class HighScoreStore {
 public:
  virtual ~HighScoreStore() = default;
  virtual void OpenKey(const std::string& path) = 0;
  virtual bool ValueExists(const std::string& name) = 0;
  virtual std::string ReadString(const std::string& name) = 0;
  virtual void WriteString(const std::string& name, const std::string& value) = 0;
};

// A store held in memory only: for the tests and for headless runs.
class MemoryHighScoreStore : public HighScoreStore {
 public:
  void OpenKey(const std::string& path) override { key_ = path; }
  bool ValueExists(const std::string& name) override { return values_.contains(Slot(name)); }
  std::string ReadString(const std::string& name) override {
    auto it = values_.find(Slot(name));
    if (it == values_.end()) throw EStoreError("Ungültiger Datentyp für '" + name + "'");
    return it->second;
  }
  void WriteString(const std::string& name, const std::string& value) override {
    values_[Slot(name)] = value;
  }

  const std::map<std::string, std::string>& Values() const { return values_; }
  std::string OpenedKey() const { return key_; }

 private:
  std::string Slot(const std::string& name) const { return key_ + "\\" + name; }
  std::string key_;
  std::map<std::string, std::string> values_;
};

}  // namespace korvalo
