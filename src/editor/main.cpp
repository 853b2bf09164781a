// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QFileInfo>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "editor/editor_window.h"
#include "editor/link_page.h"
#include "game/level_link.h"
#include "render/fonts.h"
#include "start/dialog_language.h"
#include "start/program_start.h"

namespace {

constexpr const char* kUsage =
    "Aufruf: korvalo2-editor [--page ADRESSE] [LEVELDATEI | LINK]\n"
    "       korvalo2-editor --help | --version\n"
    "\n"
    "Der Leveleditor von Korvalo 2. Ohne LEVELDATEI beginnt ein neues Level; eine Datei, die\n"
    "es noch nicht gibt, ist der Ort, an dem das neue Level gespeichert wird. Ein Level-Link\n"
    "(…#level=…) oder sein Code öffnet dessen Level.\n"
    "  --page ADRESSE  die Adresse der Spielseite, die kopierte Links nennen (wird gemerkt)\n"
    "  --help, -h      zeigt diese Hilfe\n"
    "  --version       zeigt die Version\n";

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
  if (const auto done =
          korvalo::AnswerHelpOrVersion({argv + 1, argv + argc}, "korvalo2-editor", kUsage)) {
    return *done;
  }
  std::optional<korvalo::DisplayGuard> noDisplay(std::in_place, "korvalo2-editor");
  QApplication app(argc, argv);
  noDisplay.reset();
  // The name of the editor's launcher: the desktop ties the editor's windows to it and its icon
  // (on Wayland this is the window's app id).
  QGuiApplication::setDesktopFileName(QStringLiteral("io.github.korvalo.Korvalo2.Editor"));
  korvalo::AnswerBoxesFromEnvironment();
  QStringList args = QApplication::arguments().mid(1);
  QString page;
  if (args.size() >= 2 && args.front() == QStringLiteral("--page")) {
    page = args[1];
    args = args.mid(2);
  }
  if (args.size() > 1 || (!args.isEmpty() && args.front().startsWith('-'))) {
    std::fputs(kUsage, stderr);
    return 2;
  }
  korvalo::InstallFontStandIns();
  korvalo::InstallDialogLanguage();
  if (!page.isEmpty()) korvalo::editor::SetLinkPage(page);
  korvalo::editor::EditorWindow window;
  if (!args.isEmpty()) {
    // A file that is not there yet is where the new level will be saved.
    if (QFileInfo::exists(args.front())) {
      window.Open(args.front());
    } else if (korvalo::LooksLikeLevelLink(args.front().toStdString())) {
      window.OpenLink(args.front());
    } else {
      window.NewLevel(args.front());
    }
  }
  korvalo::QuitAfterFirstPaintFromEnvironment(window);
  window.show();
  return QApplication::exec();
}
