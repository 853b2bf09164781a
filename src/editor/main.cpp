// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QFileInfo>
#include <cstdio>

#include "editor/editor_window.h"
#include "render/dialog_language.h"
#include "render/fonts.h"

int main(int argc, char** argv) {
  QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
  QApplication app(argc, argv);
  const QStringList args = QApplication::arguments().mid(1);
  if (args.size() > 1 || (!args.isEmpty() && args.front().startsWith('-'))) {
    std::fprintf(stderr, "Aufruf: korvalo2-editor [LEVELDATEI]\n");
    return 2;
  }
  korvalo::InstallFontStandIns();
  korvalo::InstallDialogLanguage();
  korvalo::editor::EditorWindow window;
  if (!args.isEmpty()) {
    // A file that is not there yet is where the new level will be saved.
    if (QFileInfo::exists(args.front())) {
      window.Open(args.front());
    } else {
      window.NewLevel(args.front());
    }
  }
  window.show();
  return QApplication::exec();
}
