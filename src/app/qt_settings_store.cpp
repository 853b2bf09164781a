// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/qt_settings_store.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QVariant>
#include <cerrno>
#include <cstdio>

#include "dialogs/high_score_ini.h"

namespace korvalo {

namespace {

std::string CannotWriteMessage(const QString& location) {
  return "Ihr Eintrag konnte nicht in die Highscoreliste geschrieben werden: „" +
         QDir::toNativeSeparators(location).toStdString() +
         "“ lässt sich nicht speichern (Ordner schreibgeschützt oder Datenträger voll?). "
         "Die gespeicherte Liste bleibt, wie sie war; das Spiel geht weiter.";
}

std::unique_ptr<QSettings> OpenRegistry() {
  return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                     kSettingsOrganisation, kSettingsApplication);
}

// A game holds the lock for a few milliseconds; one older than this was left by a game that hung
// or died. A game waits somewhat longer than that before it gives up on saving its entry.
constexpr int kStaleLockMs = 10'000;
constexpr int kLockWaitMs = 15'000;

QString UserIniFile() {
  return QSettings(QSettings::IniFormat, QSettings::UserScope, kSettingsOrganisation,
                   kSettingsApplication)
      .fileName();
}

}  // namespace

QtSettingsStore::QtSettingsStore() {
#ifdef Q_OS_WIN
  registry_ = OpenRegistry();
#else
  iniFile_ = UserIniFile();
#endif
}

QtSettingsStore::QtSettingsStore(const QString& iniFile) : iniFile_(iniFile) {}

QtSettingsStore::~QtSettingsStore() = default;

QString QtSettingsStore::Location() const {
  return registry_ ? registry_->fileName() : iniFile_;
}

void QtSettingsStore::OpenKey(const std::string& path) {
  group_ = QString::fromStdString(IniGroupOf(path));
  // A fresh handle for each operation: QSettings keeps the first error a handle met.
  if (registry_) registry_ = OpenRegistry();
}

QString QtSettingsStore::Key(const std::string& name) const {
  return QString::fromStdString(IniKeyOf(group_.toStdString(), name));
}

bool QtSettingsStore::ValueExists(const std::string& name) {
  if (registry_) return registry_->contains(Key(name));
  return HighScoreIni(ReadIniFile().value_or("")).Find(Key(name).toStdString()).has_value();
}

std::string QtSettingsStore::ReadString(const std::string& name) {
  if (registry_) {
    const QVariant value = registry_->value(Key(name));
    if (value.typeId() != QMetaType::QString) throw EStoreError(WrongTypeMessage(name));
    return value.toString().toStdString();
  }
  const std::optional<IniValue> value =
      HighScoreIni(ReadIniFile().value_or("")).Find(Key(name).toStdString());
  if (!value || !value->isText) throw EStoreError(WrongTypeMessage(name));
  return value->text;
}

void QtSettingsStore::WriteString(const std::string& name, const std::string& value) {
  if (registry_) {
    // The registry saves each value on its own.
    registry_->setValue(Key(name), QString::fromStdString(value));
    registry_->sync();
    if (registry_->status() != QSettings::NoError)
      throw EStoreWriteError(CannotWriteMessage(Location()));
    return;
  }
  // A table that cannot be read is not saved over.
  const std::optional<std::string> old = ReadIniFile();
  if (!old || !QDir().mkpath(QFileInfo(iniFile_).absolutePath())) {
    throw EStoreWriteError(CannotWriteMessage(Location()));
  }
  HighScoreIni ini(*old);
  ini.Set(Key(name).toStdString(), value);
  SaveIniFile(ini.Text());
}

void QtSettingsStore::Lock() {
  QString lockFile = QDir::temp().filePath(QStringLiteral("Korvalo-High.lock"));
  if (!registry_) {
    lockFile = iniFile_ + QStringLiteral(".lock");
    if (!QDir().mkpath(QFileInfo(iniFile_).absolutePath()))
      throw EStoreWriteError(CannotWriteMessage(Location()));
  }
  auto lock = std::make_unique<QLockFile>(lockFile);
  lock->setStaleLockTime(kStaleLockMs);
  // A read-only folder refuses the lock file at once; a live holder is waited for.
  if (!lock->tryLock(kLockWaitMs)) throw EStoreWriteError(CannotWriteMessage(Location()));
  lock_ = std::move(lock);
}

void QtSettingsStore::Unlock() noexcept {
  lock_.reset();  // removes the lock file
}

// Nothing when the file is there but cannot be read; reading then finds an empty table, as
// QSettings does.
//
// The file is opened straight away, not asked about first: QFile::exists() says "no" for a moment
// while another game renames its new table over this one (Qt takes the old file, whose last link
// the rename is just removing, for a file that is gone). The table then read as empty: a place
// seen a moment before was missing when its text was read, and the game ended on the error.
std::optional<std::string> QtSettingsStore::ReadIniFile() const {
  std::FILE* file = std::fopen(QFile::encodeName(iniFile_).constData(), "rb");
  if (!file) {
    if (errno == ENOENT) return std::string();
    return std::nullopt;
  }
  std::string text;
  char chunk[4096];
  for (std::size_t got; (got = std::fread(chunk, 1, sizeof chunk, file)) > 0;)
    text.append(chunk, got);
  const bool readToTheEnd = !std::ferror(file);
  std::fclose(file);
  if (!readToTheEnd) return std::nullopt;
  return text;
}

// Written into a new file beside the old one, which replaces the old file only when every byte
// reached the disk; the old file stays untouched otherwise.
void QtSettingsStore::SaveIniFile(const std::string& text) const {
  const QByteArray bytes = QByteArray::fromStdString(text);
  QSaveFile file(iniFile_);
  const bool written =
      file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush();
  // Not committed, the new file is thrown away.
  if (!written || !file.commit()) throw EStoreWriteError(CannotWriteMessage(Location()));
}

}  // namespace korvalo
