// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/store_error.h"

namespace korvalo {

// The key of the high-score table in the user's store, and its value names "1" .. "10".
constexpr const char* kHighScoreKey = "\\Software\\Hollwick\\Korvalo\\2.0\\High";
constexpr int kHighScorePlaces = 10;

// The message of a value of another type than text, as the registry gives it.
inline std::string WrongTypeMessage(const std::string& name) {
  return "Ungültiger Datentyp für '" + name + "'";
}

// The per-user store of the high-score table: a key opened with creation, and string values in it.
class HighScoreStore {
 public:
  virtual ~HighScoreStore() = default;
  virtual void OpenKey(const std::string& path) = 0;
  virtual bool ValueExists(const std::string& name) = 0;
  // The text of a value; EStoreError when it is missing or not text.
  virtual std::string ReadString(const std::string& name) = 0;
  // EStoreWriteError when the value cannot be saved; the store then keeps what it had.
  virtual void WriteString(const std::string& name, const std::string& value) = 0;

  // Keeps every other game away from the table until Unlock, so that one game's re-read, move and
  // write of an entry happen in one step even when two games end at the same moment. Waits while
  // another game holds the table; EStoreWriteError when the table cannot be locked for writing.
  virtual void Lock() = 0;
  virtual void Unlock() noexcept = 0;
};

// The store locked for the life of this object.
class StoreLock {
 public:
  explicit StoreLock(HighScoreStore& store) : store_(store) { store_.Lock(); }
  ~StoreLock() { store_.Unlock(); }
  StoreLock(const StoreLock&) = delete;
  StoreLock& operator=(const StoreLock&) = delete;

 private:
  HighScoreStore& store_;
};

// A store held in memory only: for the tests and for headless runs.
class MemoryHighScoreStore : public HighScoreStore {
 public:
  void OpenKey(const std::string& path) override { key_ = path; }
  bool ValueExists(const std::string& name) override {
    return values_.contains(Slot(name)) || otherTypes_.contains(Slot(name));
  }
  std::string ReadString(const std::string& name) override {
    auto it = values_.find(Slot(name));
    if (it == values_.end()) throw EStoreError(WrongTypeMessage(name));
    return it->second;
  }
  void WriteString(const std::string& name, const std::string& value) override {
    if (!writable_) throw EStoreWriteError(kCannotWrite);
    otherTypes_.erase(Slot(name));
    values_[Slot(name)] = value;
    writes_.push_back(name + "=" + value);
  }
  // One game at a time holds it anyway; a store that refuses writes cannot be locked for them.
  void Lock() override {
    if (!writable_) throw EStoreWriteError(kCannotWrite);
  }
  void Unlock() noexcept override {}

  // A value of another type than text under `name` in the open key, as an outside program
  // might leave it.
  void WriteOtherType(const std::string& name) {
    values_.erase(Slot(name));
    otherTypes_.insert(Slot(name));
  }
  // Removes a value, as an outside change to the table might.
  void DeleteValue(const std::string& name) {
    values_.erase(Slot(name));
    otherTypes_.erase(Slot(name));
  }
  // A store that refuses every write, as a read-only folder does.
  void SetWritable(bool writable) { writable_ = writable; }

  const std::map<std::string, std::string>& Values() const { return values_; }
  // Every write in order, as "name=value".
  const std::vector<std::string>& Writes() const { return writes_; }
  std::string OpenedKey() const { return key_; }

  static constexpr const char* kCannotWrite = "Die Highscoreliste kann nicht gespeichert werden.";

 private:
  std::string Slot(const std::string& name) const { return key_ + "\\" + name; }
  std::string key_;
  std::map<std::string, std::string> values_;
  std::set<std::string> otherTypes_;
  std::vector<std::string> writes_;
  bool writable_ = true;
};

}  // namespace korvalo
