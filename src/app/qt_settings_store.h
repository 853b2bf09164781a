// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLockFile>
#include <QSettings>
#include <QString>
#include <memory>
#include <optional>
#include <string>

#include "dialogs/settings_store.h"

namespace korvalo {

// The high-score table and the window's size in the user's settings. On Windows they are the
// registry keys themselves, through QSettings. Elsewhere they are the INI file where QSettings
// keeps the user's settings of the game ($XDG_CONFIG_HOME/Hollwick/Korvalo.ini: section [2.0],
// keys High\1 .. High\10 and Ansicht\Groesse, Ansicht\Vollbild), in QSettings' own format, read
// afresh for every operation and saved by the game itself:
//  - each save goes to a new file in the same folder that replaces the old one only once every
//    byte of it is written and flushed to the disk, so a game killed while saving leaves the old
//    table or the new one;
//  - a save that fails (a read-only folder, a full disk) changes nothing and throws
//    EStoreWriteError. QSettings itself is not used for this: Qt 6.4 renames a file cut short by a
//    full disk over the old table and reports success, and keeps an unsaved value in memory where
//    later reads and saves pick it up;
//  - Lock takes a lock file beside the INI file (QLockFile), which another game waits for; a lock
//    left behind by a game that died is taken over once it is stale.
class QtSettingsStore : public SettingsStore {
 public:
  // The user's table.
  QtSettingsStore();
  // A table in an INI file of its own, for the tests.
  explicit QtSettingsStore(const QString& iniFile);
  ~QtSettingsStore() override;

  void OpenKey(const std::string& path) override;
  bool ValueExists(const std::string& name) override;
  std::string ReadString(const std::string& name) override;
  void WriteString(const std::string& name, const std::string& value) override;
  void Lock() override;
  void Unlock() noexcept override;

  // Where the table lives: the INI file, or the registry key on Windows.
  QString Location() const;

 private:
  QString Key(const std::string& name) const;
  std::optional<std::string> ReadIniFile() const;
  void SaveIniFile(const std::string& text) const;

  QString iniFile_;                      // empty when the registry holds the table
  std::unique_ptr<QSettings> registry_;  // Windows only
  QString group_;
  std::unique_ptr<QLockFile> lock_;  // held between Lock and Unlock
};

}  // namespace korvalo
