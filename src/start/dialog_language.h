// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QTranslator;

namespace korvalo {

// The words Qt draws itself (Ja and Nein, Abbrechen, the file dialog) in the desktop's language,
// as Windows words its own boxes in the language of the system: Qt's translation for the user's
// locale where the system has it, Qt's English otherwise. The translator belongs to the
// application; nullptr when none was found. Call once the application object exists.
QTranslator* InstallDialogLanguage();

}  // namespace korvalo
