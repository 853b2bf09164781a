// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "start/dialog_language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace korvalo {

QTranslator* InstallDialogLanguage() {
  auto* translator = new QTranslator(QCoreApplication::instance());
  // For a German desktop the search tries names such as qtbase_de_DE.qm, then qtbase_de.qm;
  // installing is tried only once a file has loaded, as || skips it after a failed load.
  if (!translator->load(QLocale(), QStringLiteral("qtbase"), QStringLiteral("_"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
      !QCoreApplication::installTranslator(translator)) {
    delete translator;
    return nullptr;
  }
  return translator;
}

}  // namespace korvalo
