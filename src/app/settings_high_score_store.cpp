/*
 * Keeps named text values in the user's settings through a single QSettings handle. OpenKey turns
 * a registry-style path into a group, and the later reads and writes put that group before the
 * names they are given, so it has to be called first. A failed read or save reaches the caller as
 * EStoreError.
 */
#include "app/settings_high_score_store.h"

#include <QVariant>

namespace korvalo {

namespace {

// "\Software\Hollwick\Korvalo\2.0\High" below the user's root: organisation and application
// name the settings file, the rest is the group inside it.
constexpr const char* kOrganisation = "Hollwick";
constexpr const char* kApplication = "Korvalo";
constexpr const char* kKeyPrefix = "\\Software\\Hollwick\\Korvalo\\";

constexpr const char* kCannotWrite =
    "Die Highscoreliste kann nicht gespeichert werden. Das Spiel geht weiter; die bisherigen "
    "Einträge bleiben erhalten.";

QString GroupOf(const std::string& path) {
  QString key = QString::fromStdString(path);
  const QString prefix = QString::fromLatin1(kKeyPrefix);
  // The prefix ends in a backslash, so "\Software\Hollwick\Korvalo\2.0\High" leaves "2.0\High",
  // which becomes "2.0/High" with the separator QSettings uses for groups. A path without the
  // prefix is kept whole.
  if (key.startsWith(prefix, Qt::CaseInsensitive)) key = key.mid(prefix.size());
  return key.replace('\\', '/');
}

}  // namespace

SettingsHighScoreStore::SettingsHighScoreStore() {
#ifdef Q_OS_WIN
  settings_ = std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                          kOrganisation, kApplication);
#else
  settings_ = std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope,
                                          kOrganisation, kApplication);
#endif
}

SettingsHighScoreStore::SettingsHighScoreStore(const QString& iniFile)
    : settings_(std::make_unique<QSettings>(iniFile, QSettings::IniFormat)) {}

void SettingsHighScoreStore::OpenKey(const std::string& path) {
  // Takes in what other processes have saved since the handle last read the settings.
  settings_->sync();
  group_ = GroupOf(path);
}

QString SettingsHighScoreStore::Key(const std::string& name) const {
  return group_.isEmpty() ? QString::fromStdString(name)
                          : group_ + '/' + QString::fromStdString(name);
}

bool SettingsHighScoreStore::ValueExists(const std::string& name) {
  return settings_->contains(Key(name));
}

std::string SettingsHighScoreStore::ReadString(const std::string& name) {
  const QVariant value = settings_->value(Key(name));
  // A missing value comes back as an invalid QVariant, so it throws here too.
  if (value.typeId() != QMetaType::QString) {
    throw EStoreError("Ungültiger Datentyp für '" + name + "'");
  }
  return value.toString().toStdString();
}

void SettingsHighScoreStore::WriteString(const std::string& name, const std::string& value) {
  settings_->setValue(Key(name), QString::fromStdString(value));
  // setValue alone only changes the copy in memory; syncing now lets status() tell of a failed
  // save before this call returns.
  settings_->sync();
  if (settings_->status() != QSettings::NoError) throw EStoreError(kCannotWrite);
}

}  // namespace korvalo
