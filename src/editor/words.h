// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The words the editor's window and its solve flow share.
namespace korvalo::editor {

// The caption of every box the editor shows.
inline const QString kAppName = QStringLiteral("Korvalo 2 Leveleditor");

// A number with its noun as German has it: "1 Punkt", "2 Punkte".
inline QString Count(int n, const QString& one, const QString& many) {
  return QStringLiteral("%1 %2").arg(n).arg(n == 1 ? one : many);
}

// Why neither the game nor the solver gets a level its loader stops on.
inline QString CannotLoadText() {
  return QStringLiteral(
      "Das Spiel kann das Level nicht laden: erst die Zeilen in der Liste richtigstellen.");
}

}  // namespace korvalo::editor
