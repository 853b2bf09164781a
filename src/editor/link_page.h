// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace korvalo::editor {

// The address of the game's page that the editor's links name: the one the author set last
// (with --page or "Datei → Adresse der Spielseite …"), kept for the next run, else the one set
// when the game was configured.
QString LinkPage();
void SetLinkPage(const QString& page);

}  // namespace korvalo::editor
