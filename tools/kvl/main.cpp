// kvl: the level author's companion. `kvl check` finds what would stop the game's loader and what
// spoils a level's design; `kvl render` paints a level for a quick look.
#include <QGuiApplication>
#include <QtGlobal>
#include <iostream>
#include <string>
#include <vector>

#include "kvl/level_check.h"
#include "kvl/level_render.h"
#include "kvl/line_names.h"
#include "render/fonts.h"

namespace {

using namespace korvalo::kvl;

constexpr int kSound = 0;
constexpr int kFaulty = 1;
constexpr int kUsage = 2;

constexpr const char* kUsageText =
    "usage: kvl check FILE...\n"
    "       kvl render FILE -o OUT.png\n"
    "\n"
    "check   reports every line the game's loader would stop on and every design fault:\n"
    "        a dot that can never be eaten, a start in a wall, a trap or a block, a crocodile\n"
    "        or snake that stands still, a part outside the playfield. Line numbers count\n"
    "        from 1, as an editor shows them. Exit 0 when every file is sound, 1 otherwise.\n"
    "render  paints the laid-out level with the game's own surface: traps in red, enemy\n"
    "        blocks dashed, patrol columns as thin lines, every mover at its start.\n"
    "Exit 2 on a usage error.\n";

int Usage(const std::string& why) {
  if (!why.empty()) std::cerr << "kvl: " << why << "\n";
  std::cerr << kUsageText;
  return kUsage;
}

// One line per finding, compiler style; the parked parts together on one line at the end.
void Print(const std::string& file, const Findings& findings) {
  std::string parked;
  for (const Finding& f : findings) {
    if (f.severity == Severity::Parked) {
      parked += (parked.empty() ? "" : ", ") + f.text;
      continue;
    }
    std::cout << file;
    if (f.line >= 0) std::cout << ":" << EditorLine(f.line);
    std::cout << ": " << (f.severity == Severity::Fault ? "fault" : "note") << ": " << f.text
              << "\n";
  }
  if (!parked.empty()) std::cout << file << ": note: parked outside the window: " << parked << "\n";
}

int Check(const std::vector<std::string>& files) {
  if (files.empty()) return Usage("check needs at least one level file");
  bool allSound = true;
  for (const std::string& file : files) {
    const CheckReport report = CheckLevelFile(file);
    Print(file, report.findings);
    if (report.Sound()) {
      std::cout << file << ": sound (" << report.contents << ")\n";
    } else {
      const int faults = report.Faults();
      std::cout << file << ": " << faults << (faults == 1 ? " fault" : " faults") << "\n";
      allSound = false;
    }
  }
  return allSound ? kSound : kFaulty;
}

int Render(const std::vector<std::string>& args) {
  std::string level, out;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "-o" && i + 1 < args.size()) {
      out = args[++i];
    } else if (level.empty() && args[i] != "-o") {
      level = args[i];
    } else {
      return Usage("render takes one level file and -o OUT.png");
    }
  }
  if (level.empty() || out.empty()) return Usage("render takes one level file and -o OUT.png");
  const RenderedLevel rendered = RenderLevel(level);
  if (!rendered.error.empty()) {
    std::cerr << level << ": " << rendered.error << "\n";
    return kFaulty;
  }
  if (!rendered.image.save(QString::fromStdString(out), "PNG")) {
    std::cerr << "kvl: cannot write " << out << "\n";
    return kFaulty;
  }
  return kSound;
}

}  // namespace

int main(int argc, char** argv) {
  // kvl never shows a window: the surface is painted off screen.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  // Qt's chatter about the session (no runtime folder and the like) is no business of an author.
  qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg) std::cerr << message.toStdString() << "\n";
  });
  QGuiApplication app(argc, argv);
  korvalo::InstallFontStandIns();

  const std::vector<std::string> args(argv + 1, argv + argc);
  if (args.empty()) return Usage("");
  const std::string command = args.front();
  const std::vector<std::string> rest(args.begin() + 1, args.end());
  if (command == "check") return Check(rest);
  if (command == "render") return Render(rest);
  if (command == "--help" || command == "-h" || command == "help") {
    std::cout << kUsageText;
    return kSound;
  }
  return Usage("unknown command '" + command + "'");
}
