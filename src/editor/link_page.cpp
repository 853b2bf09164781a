// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/link_page.h"

#include <QSettings>

namespace korvalo::editor {

namespace {

// The editor's own settings, apart from the game's high-score table.
QSettings EditorSettings() {
  return QSettings(QStringLiteral("korvalo2"), QStringLiteral("korvalo2-editor"));
}

constexpr const char* kPageKey = "links/page";

}  // namespace

QString LinkPage() {
  const QString kept = EditorSettings().value(kPageKey).toString().trimmed();
  return kept.isEmpty() ? QStringLiteral(KORVALO_LEVEL_PAGE) : kept;
}

void SetLinkPage(const QString& page) {
  QSettings settings = EditorSettings();
  if (page.trimmed().isEmpty()) {
    settings.remove(kPageKey);
  } else {
    settings.setValue(kPageKey, page.trimmed());
  }
}

}  // namespace korvalo::editor
