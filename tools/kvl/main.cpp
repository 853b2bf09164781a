// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// kvl: the level author's companion. `kvl check` finds what would stop the game's loader and what
// spoils a level's design; `kvl render` paints a level for a quick look; `kvl play` replays a key
// script on the real game in virtual time, `kvl solve` searches one that wins, and `kvl soak`
// measures how fast replays run; `kvl link` gives a level's link, and every command takes a link
// where it takes a level file.
#include <QGuiApplication>
#include <QtGlobal>
#include <array>
#include <iostream>
#include <string>
#include <vector>

#include "kvl/commands.h"
#include "kvl/level_links.h"
#include "levels/level_check.h"
#include "levels/level_render.h"
#include "levels/line_names.h"
#include "render/fonts.h"
#include "render/qt_pixels.h"
#include "render/qt_text_painter.h"
#include "start/program_start.h"

namespace {

using namespace korvalo::levels;

constexpr int kSound = kExitSound;
constexpr int kFaulty = kExitFaulty;
constexpr int kUsage = kExitUsage;

// KORVALO_LEVEL_PAGE is joined to its neighbours at compile time, so it must be defined as a
// string literal.
constexpr const char* kUsageText =
    "usage: kvl check FILE...\n"
    "       kvl render FILE -o OUT.png\n"
    "       kvl play LEVEL SCRIPT [--until-tick N] [--png OUT.png] [--json]\n"
    "       kvl solve LEVEL -o OUT.keys [--tries N] [--seed S] [--beam W] [--quiet] ...\n"
    "       kvl soak LEVEL... [--hours H] [--seed S] [--blind] [--chaos]\n"
    "       kvl link FILE [--page URL]\n"
    "       kvl --help | --version\n"
    "\n"
    "check   reports every line the game's loader would stop on and every design fault:\n"
    "        a dot that can never be eaten, a start in a wall, a trap or a block, a crocodile\n"
    "        or snake that stands still, a part outside the playfield. Line numbers count\n"
    "        from 1, as an editor shows them. Exit 0 when every file is sound, 1 otherwise.\n"
    "render  paints the laid-out level with the game's own surface: traps in red, enemy\n"
    "        blocks dashed, patrol columns as thin lines, every mover at its start.\n"
    "play    starts LEVEL as 'korvalo2 T LEVEL' does and presses the keys of SCRIPT at their\n"
    "        ticks, in virtual time: tick n is n x 100 ms after the level's play began, and a\n"
    "        key at tick n reaches the game just before the player's step at that instant.\n"
    "        SCRIPT holds one key a line, '12 Right' ('#' starts a comment); keys: Left Right\n"
    "        Up Down Home End PageUp PageDown P C F5, any letter or digit. The run ends when\n"
    "        the level is won, the game is over, or at tick N (default: the last key's tick\n"
    "        plus 600), and prints the end: as text, or as one JSON object with --json.\n"
    "        'score 220 (the row shows 192)': the game's score, and the number its score row\n"
    "        shows, which counts toward the score one point at a time and so lags behind.\n"
    "        --png writes the window as the player saw it at the end. Exit 0 when the keys\n"
    "        win the level, 3 when the run ends otherwise (game over, tick N reached), 1 when\n"
    "        LEVEL cannot be laid out or a file cannot be read or written.\n"
    "solve   searches a key script that wins LEVEL without losing a life or taking the extra\n"
    "        life: a beam search of W game states (default 300) over the replayed game, tick\n"
    "        by tick, trying the seeds S, S+1, ... (each another order of the dots; default\n"
    "        20 tries from 0) until one wins. Further settings: --per-cell --cell --near\n"
    "        --detour --max-ticks --stuck. Checks the script with play and writes it to\n"
    "        OUT.keys. Exit 0 when it wins with 4 lives, 1 otherwise.\n"
    "soak    plays random keys on the levels in turn for H hours of game time (default 1)\n"
    "        and tells how long that took; --blind paints nothing, to weigh the surface.\n"
    "        --chaos also clicks the menu and types into the cheat console (codes, commands,\n"
    "        wrong texts) over many games, and shows the resident memory every 10 minutes;\n"
    "        exit 1 if the game throws or shows a message a sound game never shows.\n"
    "link    prints the level's link: the page's address and '#level=' and the level's\n"
    "        code, which carries every line the game reads and a check sum. URL defaults\n"
    "        to " KORVALO_LEVEL_PAGE ", the address set when the game was configured.\n"
    "Every command takes a link, or its code alone, wherever it takes a level file.\n"
    "Exit 1 when a link is damaged, cut short or from a newer version of the game.\n"
    "Exit 2 on a usage error or a bad line in a key script.\n"
    "--version prints kvl's version.\n";

// Gives back the exit code so that callers can end with `return Usage(...)`. An empty reason
// prints the usage text alone, as for kvl without arguments.
int Usage(const std::string& why) {
  if (!why.empty()) std::cerr << "kvl: " << why << "\n";
  std::cerr << kUsageText;
  return kUsage;
}

// One line per finding, compiler style; the parked parts together on one line at the end.
void Print(const std::string& file, const Findings& findings) {
  // Collected over the whole loop and printed last; if it stays empty, the closing line is left
  // out.
  std::string parked;
  for (const Finding& f : findings) {
    if (f.severity == Severity::Parked) {
      parked += (parked.empty() ? "" : ", ") + f.text;
      continue;
    }
    std::cout << file;
    // A negative line marks a finding that belongs to no single line, so the file name stands
    // without a number.
    if (f.line >= 0) std::cout << ":" << EditorLine(f.line);
    std::cout << ": " << (f.severity == Severity::Fault ? "fault" : "note") << ": " << f.text
              << "\n";
  }
  if (!parked.empty()) std::cout << file << ": note: parked outside the window: " << parked << "\n";
}

// A faulty file does not end the loop: the remaining files are still checked, and one faulty file
// among them is enough for exit code 1.
int Check(const std::vector<std::string>& files) {
  if (files.empty()) return Usage("check needs at least one level file");
  bool allSound = true;
  for (const std::string& file : files) {
    const CheckReport report = CheckLevelFile(file);
    // Printed before the verdict is asked for, so the notes of a sound file are shown as well.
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

// Options and the level may come in either order: `a.kvl -o x.png` and `-o x.png a.kvl` give the
// same result. When -o is repeated, the last one counts.
int Render(const std::vector<std::string>& args) {
  std::string level, out;
  for (std::size_t i = 0; i < args.size(); ++i) {
    // A trailing -o has no value to take, fails both this test and the next, and ends in the usage
    // error.
    if (args[i] == "-o" && i + 1 < args.size()) {
      out = args[++i];
    } else if (level.empty() && args[i] != "-o") {
      level = args[i];
    } else {
      return Usage("render takes one level file and -o OUT.png");
    }
  }
  if (level.empty() || out.empty()) return Usage("render takes one level file and -o OUT.png");
  // Drawing text with Qt needs a running QGuiApplication, which main creates before any command is
  // called.
  korvalo::QtTextPainter text;
  const RenderedLevel rendered = RenderLevel(level, &text);
  // A level that cannot be laid out ends here, before the output file is touched, so an earlier
  // picture of that name survives.
  if (!rendered.error.empty()) {
    std::cerr << level << ": " << rendered.error << "\n";
    return kFaulty;
  }
  // The format is named outright, so the output is a PNG whatever ending the author gave the file.
  // save() answers false when it cannot write.
  if (!korvalo::ImageOver(rendered.image).save(QString::fromStdString(out), "PNG")) {
    std::cerr << "kvl: cannot write " << out << "\n";
    return kFaulty;
  }
  return kSound;
}

// One row of the command table. run gets the words after the command's name, with links already
// replaced by files; its result becomes kvl's exit code, and it may throw UsageError to have the
// usage text printed.
struct Command {
  const char* name;
  int (*run)(const std::vector<std::string>& args);
};

// The size must match the rows. One row too many does not compile, while a size too large leaves
// an entry with a null name, which main would then compare with the typed command. A new command
// needs its row here and its lines in kUsageText.
constexpr std::array<Command, 6> kCommands{{
    {"check", Check},
    {"render", Render},
    {"play", PlayCommand},
    {"solve", SolveCommand},
    {"soak", SoakCommand},
    {"link", LinkCommand},
}};

}  // namespace

// The order of the setup matters: Qt reads the platform setting while QGuiApplication is being
// constructed, so it must be in the environment by then, and the message handler is installed
// early enough to filter what that construction prints. Links are resolved next, and the command
// is looked up last.
int main(int argc, char** argv) {
  // kvl never shows a window: the surface is painted off screen.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  // Qt's chatter about the session (no runtime folder and the like) is no business of an author.
  qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
    // Debug, info and warning messages are dropped. After a fatal message Qt still aborts the
    // program once this handler returns, so printing it is the last chance to say why.
    if (type == QtCriticalMsg || type == QtFatalMsg) std::cerr << message.toStdString() << "\n";
  });
  QGuiApplication app(argc, argv);
  korvalo::InstallFontStandIns();

  const std::vector<std::string> args(argv + 1, argv + argc);
  if (args.empty()) return Usage("");
  const std::string command = args.front();
  // Lives in main's own scope, outside the try block, because its destructor deletes the files
  // made from links. They must last until the command has returned.
  LinkedLevels linked;
  std::vector<std::string> rest;
  try {
    // Runs before the command's name is looked at, so a damaged link gives exit code 1 even when
    // the command is unknown.
    rest = linked.Resolve({args.begin() + 1, args.end()});
  } catch (const LinkError& e) {
    std::cerr << "kvl: " << e.what() << "\n";
    return kFaulty;
  }
  // Help that was asked for goes to standard output with exit code 0; the same text after a
  // mistake goes to standard error with exit code 2, through Usage.
  if (command == "--help" || command == "-h" || command == "help") {
    std::cout << kUsageText;
    return kSound;
  }
  if (command == "--version") {
    std::cout << "kvl " << korvalo::ProgramVersion() << "\n";
    return kSound;
  }
  // The handlers for help and version stand before this loop, so a table row with one of those
  // names would not be reached.
  for (const Command& c : kCommands) {
    if (command != c.name) continue;
    try {
      // Commands may report a wrong command line in two ways: Check and Render return the code
      // from Usage themselves, while LinkCommand throws UsageError, which is turned into the same
      // message and code below.
      return c.run(rest);
    } catch (const UsageError& e) {
      return Usage(e.what());
    }
  }
  // Reached when no row matched, since a matching row returns from inside the loop.
  return Usage("unknown command '" + command + "'");
}
