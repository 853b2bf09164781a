// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/program_start.h"

#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace korvalo {

namespace {

// A message handler takes no context of its own: the guard's state lives here while it is held.
const char* guardedProgram = nullptr;
QtMessageHandler previousHandler = nullptr;
std::vector<QString> heldMessages;

// A fatal message ends the program with status 1 here, before Qt would abort on return from the
// handler. _Exit skips destructors, so held messages are not printed then.
void HoldOrStop(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type == QtFatalMsg) {
    std::fprintf(stderr,
                 "%s: keine Anzeige gefunden: das Programm braucht eine grafische Sitzung "
                 "(DISPLAY oder WAYLAND_DISPLAY).\n",
                 guardedProgram);
    std::fflush(stderr);
    std::_Exit(1);
  }
  heldMessages.push_back(message);
}

}  // namespace

const char* ProgramVersion() {
  return KORVALO_VERSION;
}

// The first matching argument wins: "--version --help" prints only the version. A value is the
// exit status; nullopt means neither was asked for.
std::optional<int> AnswerHelpOrVersion(const std::vector<std::string>& args, const char* program,
                                       const char* usage) {
  for (const std::string& a : args) {
    if (a == "--help" || a == "-h") {
      std::fputs(usage, stdout);
      return 0;
    }
    if (a == "--version") {
      std::printf("%s %s\n", program, ProgramVersion());
      return 0;
    }
  }
  return std::nullopt;
}

// The name is set before the handler that prints it. Only the pointer is kept, so the string must
// outlive the guard, and the shared state allows one guard at a time.
DisplayGuard::DisplayGuard(const char* program) {
  guardedProgram = program;
  previousHandler = qInstallMessageHandler(HoldOrStop);
}

// The previous handler returns first, so nothing more is added while the held messages are printed
// in order.
DisplayGuard::~DisplayGuard() {
  qInstallMessageHandler(previousHandler);
  guardedProgram = nullptr;
  for (const QString& m : heldMessages) std::fprintf(stderr, "%s\n", qPrintable(m));
  heldMessages.clear();
}

}  // namespace korvalo
