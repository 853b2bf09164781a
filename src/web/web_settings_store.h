// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "dialogs/settings_store.h"
#include "platform/host.h"

namespace korvalo {

// The high-score table in the browser: the page's local storage keeps the whole text of the
// desktop's Korvalo.ini under that name, read afresh for every operation and written with the
// desktop's own INI rules, so a table moves between the page and the desktop as a file. Lock takes
// the browser's lock of that name (Web Locks), which every tab of the page waits for, so two tabs
// that end a game at the same moment both keep their entries.
class WebSettingsStore : public SettingsStore {
 public:
  WebSettingsStore() = default;
  WebSettingsStore(const WebSettingsStore&) = delete;
  WebSettingsStore& operator=(const WebSettingsStore&) = delete;
  ~WebSettingsStore() override;

  void OpenKey(const std::string& path) override;
  bool ValueExists(const std::string& name) override;
  std::string ReadString(const std::string& name) override;
  void WriteString(const std::string& name, const std::string& value) override;
  void Lock() override;
  void Unlock() noexcept override;

  // The kept text, empty when there is none yet; nothing when the browser refuses the storage.
  static std::optional<std::string> StoredText();
  // Takes the text of a Korvalo.ini as the whole table, in one step under the lock, when the game
  // can read every entry in it: an empty text then, otherwise why not, in German. A refused text
  // leaves the kept one as it was.
  std::string Load(std::string_view text);

  // Runs with true before the wait for another tab's lock and with false after it: the game's
  // timers and keys wait meanwhile, as the desktop game stands still while it waits for another
  // game's lock file.
  std::function<void(bool)> whileWaiting;

  // The name of the kept text, of the lock, and of the file the page offers for download.
  static constexpr const char* kName = "Korvalo.ini";

 private:
  std::string Key(const std::string& name) const;

  std::string group_;
  bool locked_ = false;
};

// Why the text of a Korvalo.ini cannot serve as the high-score table (the game's own message for
// a value it cannot read or for points that are no number, or that it holds no table at all);
// empty when it can.
std::string HighScoreTableProblem(std::string_view text);

// Whether a file holds at least one place of the high-score table, readable or not: what tells a
// Korvalo.ini dropped onto the page from a level, whatever the file's name.
bool HoldsHighScoreEntries(std::string_view text);

// Takes a file the player loaded as the table; when it cannot be taken, the game's message box
// says why and the kept table stays as it was. True when it was taken.
bool LoadHighScoreFile(WebSettingsStore& store, Host& host, const std::string& fileName,
                       std::string_view text);

}  // namespace korvalo
