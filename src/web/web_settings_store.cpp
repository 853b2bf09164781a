// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "web/web_settings_store.h"

#include "web/page_calls.h"

#include <cstdlib>

#include "dialogs/high_score_ini.h"
#include "dialogs/text_after_last.h"
#include "platform/str_to_int.h"
#include "platform/text_encoding.h"

namespace korvalo {

namespace {

// A table of ten entries is a few hundred bytes; a desktop file with the window's size beside it
// hardly more. Anything this large is not a table.
constexpr std::size_t kMaxTableBytes = 64 * 1024;
// How long a game waits for another tab that holds the table, as the desktop waits for another
// game's lock file.
constexpr int kLockWaitMs = 15'000;

constexpr const char* kCannotWrite =
    "Ihr Eintrag konnte nicht in die Highscoreliste geschrieben werden: der Browser nimmt "
    "„Korvalo.ini“ nicht an (Speicher voll oder für diese Seite gesperrt?). Die gespeicherte "
    "Liste bleibt, wie sie war; das Spiel geht weiter.";
constexpr const char* kCannotLoad =
    "Die Highscoreliste kann nicht geladen werden: der Browser nimmt „Korvalo.ini“ nicht an "
    "(Speicher voll oder für diese Seite gesperrt?). Die gespeicherte Liste bleibt, wie sie war.";
constexpr const char* kTooLarge = "Die Datei ist zu groß für eine Highscoreliste.";
constexpr const char* kNotUtf8 = "Die Datei ist kein Text in UTF-8.";
constexpr const char* kNoTable = "Die Datei enthält keine Highscoreliste von Korvalo 2.";

bool WriteText(const std::string& text) {
  return kvl_table_write(WebSettingsStore::kName, text.c_str()) != 0;
}

}  // namespace

WebSettingsStore::~WebSettingsStore() {
  Unlock();
}

std::optional<std::string> WebSettingsStore::StoredText() {
  char* text = kvl_table_read(kName);
  if (text == nullptr) return std::nullopt;
  std::string kept(text);
  std::free(text);
  return kept;
}

void WebSettingsStore::OpenKey(const std::string& path) {
  group_ = IniGroupOf(path);
}

std::string WebSettingsStore::Key(const std::string& name) const {
  return IniKeyOf(group_, name);
}

// Storage the browser refuses reads as an empty table, as an unreadable file does on the desktop.
bool WebSettingsStore::ValueExists(const std::string& name) {
  return HighScoreIni(StoredText().value_or("")).Find(Key(name)).has_value();
}

std::string WebSettingsStore::ReadString(const std::string& name) {
  const std::optional<IniValue> value = HighScoreIni(StoredText().value_or("")).Find(Key(name));
  if (!value || !value->isText) throw EStoreError(WrongTypeMessage(name));
  return value->text;
}

void WebSettingsStore::WriteString(const std::string& name, const std::string& value) {
  // A table that cannot be read is not written over.
  const std::optional<std::string> old = StoredText();
  if (!old) throw EStoreWriteError(kCannotWrite);
  HighScoreIni ini(*old);
  ini.Set(Key(name), value);
  if (!WriteText(ini.Text())) throw EStoreWriteError(kCannotWrite);
}

void WebSettingsStore::Lock() {
  if (whileWaiting) whileWaiting(true);
  const bool granted = kvl_await_lock(kName, kLockWaitMs) != 0;
  if (whileWaiting) whileWaiting(false);
  if (!granted) throw EStoreWriteError(kCannotWrite);
  locked_ = true;
}

void WebSettingsStore::Unlock() noexcept {
  if (!locked_) return;
  locked_ = false;
  kvl_unlock();
}

std::string WebSettingsStore::Load(std::string_view text) {
  if (std::string problem = HighScoreTableProblem(text); !problem.empty()) return problem;
  try {
    const StoreLock lock(*this);
    if (!WriteText(std::string(text))) return kCannotLoad;
  } catch (const EStoreWriteError&) {
    return kCannotLoad;
  }
  return {};
}

std::string HighScoreTableProblem(std::string_view text) {
  if (text.size() > kMaxTableBytes) return kTooLarge;
  if (!IsUtf8(text)) return kNotUtf8;
  const HighScoreIni ini{std::string(text)};
  const std::string group = IniGroupOf(kHighScoreKey);
  int entries = 0;
  for (int place = 1; place <= kHighScorePlaces; ++place) {
    const std::string name = std::to_string(place);
    const std::optional<IniValue> value = ini.Find(IniKeyOf(group, name));
    if (!value) continue;
    // What the game would stop on when it reads this table.
    if (!value->isText) return WrongTypeMessage(name);
    try {
      StrToInt(TextAfterLast(value->text, '}'));
    } catch (const EConvertError& e) {
      return e.what();
    }
    ++entries;
  }
  return entries == 0 ? kNoTable : std::string();
}

bool HoldsHighScoreEntries(std::string_view text) {
  // A table too large to be taken still shows as one in its beginning, and gets its refusal.
  const HighScoreIni ini{std::string(text.substr(0, kMaxTableBytes))};
  const std::string group = IniGroupOf(kHighScoreKey);
  for (int place = 1; place <= kHighScorePlaces; ++place) {
    if (ini.Find(IniKeyOf(group, std::to_string(place)))) return true;
  }
  return false;
}

bool LoadHighScoreFile(WebSettingsStore& store, Host& host, const std::string& fileName,
                       std::string_view text) {
  const std::string problem = store.Load(text);
  if (problem.empty()) return true;
  const char* stop = problem.ends_with('.') ? " " : ". ";
  host.ShowMessage("„" + fileName + "“ wurde nicht geladen: " + problem + stop +
                   "Die gespeicherte Highscoreliste bleibt, wie sie war.");
  return false;
}

}  // namespace korvalo
