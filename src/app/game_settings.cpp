// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/game_settings.h"

#include <QSettings>

#include "dialogs/cheat_console.h"
#include "dialogs/settings_store.h"

namespace korvalo {

namespace {

// Fetches the cheat console's access code afresh on each call, from the platform's native store on
// Windows and an INI file elsewhere.
constexpr const char* kAccessCodeKey = "2.0/Zugangscode";

}  // namespace

std::string CheatAccessCode() {
#ifdef Q_OS_WIN
  const QSettings settings(QSettings::NativeFormat, QSettings::UserScope, kSettingsOrganisation,
                           kSettingsApplication);
#else
  const QSettings settings(QSettings::IniFormat, QSettings::UserScope, kSettingsOrganisation,
                           kSettingsApplication);
#endif
  // The default stands in only for an absent key; a stored empty value comes back as empty text.
  return settings.value(kAccessCodeKey, kShippedAccessCode).toString().toStdString();
}

}  // namespace korvalo
