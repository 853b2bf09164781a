// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/game_settings.h"

#include <QSettings>

#include "dialogs/cheat_console.h"

namespace korvalo {

namespace {

constexpr const char* kAccessCodeKey = "2.0/Zugangscode";

}  // namespace

std::string CheatAccessCode() {
#ifdef Q_OS_WIN
  const QSettings settings(QSettings::NativeFormat, QSettings::UserScope, "Hollwick", "Korvalo");
#else
  const QSettings settings(QSettings::IniFormat, QSettings::UserScope, "Hollwick", "Korvalo");
#endif
  return settings.value(kAccessCodeKey, kShippedAccessCode).toString().toStdString();
}

}  // namespace korvalo
