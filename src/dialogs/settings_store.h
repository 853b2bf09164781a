// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstddef>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/store_error.h"

namespace korvalo {

// ---- Where the game keeps its settings ---------------------------------------------------------
// On Windows the registry key "\Software\Hollwick\Korvalo\2.0" of the user; elsewhere the INI file
// that QSettings names by the organisation and the application (Hollwick/Korvalo.ini in the
// user's configuration folder) and its group "2.0". Every part is written here once, and the keys
// below are joined from them when the game is compiled.
inline constexpr char kSettingsOrganisation[] = "Hollwick";
inline constexpr char kSettingsApplication[] = "Korvalo";
inline constexpr char kSettingsVersion[] = "2.0";

namespace settings_key {

// The parts joined into one text that ends in '\0'.
template <std::size_t... N>
constexpr std::array<char, (N + ...) - sizeof...(N) + 1> Join(const char (&... parts)[N]) {
  std::array<char, (N + ...) - sizeof...(N) + 1> joined{};
  std::size_t at = 0;
  for (const char* part : {static_cast<const char*>(parts)...}) {
    while (*part != '\0') joined[at++] = *part++;
  }
  return joined;
}

// "\Software\Hollwick\Korvalo\": the part of a key that names the settings file.
inline constexpr auto kFile =
    Join("\\Software\\", kSettingsOrganisation, "\\", kSettingsApplication, "\\");
inline constexpr auto kHighScore = Join("\\Software\\", kSettingsOrganisation, "\\",
                                        kSettingsApplication, "\\", kSettingsVersion, "\\High");
inline constexpr auto kView = Join("\\Software\\", kSettingsOrganisation, "\\",
                                   kSettingsApplication, "\\", kSettingsVersion, "\\Ansicht");

}  // namespace settings_key

inline constexpr const char* kSettingsFileKey = settings_key::kFile.data();
// The key of the high-score table, and its value names "1" .. "10".
inline constexpr const char* kHighScoreKey = settings_key::kHighScore.data();
constexpr int kHighScorePlaces = 10;
// The key of the window's size as the menu "Ansicht" last left it.
inline constexpr const char* kViewKey = settings_key::kView.data();

// The message of a value of another type than text, as the registry gives it.
inline std::string WrongTypeMessage(const std::string& name) {
  return "Ungültiger Datentyp für '" + name + "'";
}

// The per-user store of what the game keeps between runs, the high-score table (kHighScoreKey)
// and the window's size (kViewKey): a key opened with creation, and string values in it.
class SettingsStore {
 public:
  virtual ~SettingsStore() = default;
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
  explicit StoreLock(SettingsStore& store) : store_(store) { store_.Lock(); }
  ~StoreLock() { store_.Unlock(); }
  StoreLock(const StoreLock&) = delete;
  StoreLock& operator=(const StoreLock&) = delete;

 private:
  SettingsStore& store_;
};

// A store held in memory only: for the tests and for headless runs.
class MemorySettingsStore : public SettingsStore {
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
