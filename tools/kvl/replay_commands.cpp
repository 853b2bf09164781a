// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// kvl play, kvl solve and kvl soak: the game replayed from key scripts in virtual time.
#include <algorithm>
#include <charconv>
#include <cstdint>
#include <fstream>
#include <functional>
#include <iomanip>
#include <iostream>
#include <optional>

#include "kvl/commands.h"
#include "kvl/soak.h"
#include "levels/key_script.h"
#include "levels/play_report.h"
#include "levels/replay.h"
#include "levels/solver.h"
#include "render/qt_pixels.h"
#include "render/qt_text_painter.h"

namespace korvalo::levels {

namespace {

// The options of a command: flags, options with a value, and the files in between.
struct Args {
  std::vector<std::string> files;
  // Kept in the order given, repeats included.
  std::vector<std::pair<std::string, std::string>> values;
  std::vector<std::string> flags;

  std::optional<std::string> Value(const std::string& name) const {
    std::optional<std::string> last;
    for (const auto& [n, v] : values) {
      // The search runs on to the end so that the last one wins: `--seed 3 --seed 5` gives "5".
      if (n == name) last = v;
    }
    return last;
  }
  bool Flag(const std::string& name) const {
    return std::find(flags.begin(), flags.end(), name) != flags.end();
  }
};

// Sorts each argument by exact match, first against the options with a value, then against the
// flags. What is left is an error if it starts with '-' and has more after it; a lone "-" counts
// as a file.
Args ParseArgs(const std::vector<std::string>& args, const std::vector<std::string>& withValue,
               const std::vector<std::string>& flags, const std::string& command) {
  Args parsed;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (std::find(withValue.begin(), withValue.end(), a) != withValue.end()) {
      if (i + 1 == args.size()) throw UsageError(command + ": " + a + " needs a value");
      // The next argument is taken as the value whatever it looks like: `-o --quiet` names a file
      // "--quiet" and does not set the flag.
      parsed.values.emplace_back(a, args[++i]);
    } else if (std::find(flags.begin(), flags.end(), a) != flags.end()) {
      parsed.flags.push_back(a);
    } else if (a.size() > 1 && a[0] == '-') {
      throw UsageError(command + ": unknown option '" + a + "'");
    } else {
      parsed.files.push_back(a);
    }
  }
  return parsed;
}

// Reads the option's last value as a Number. The fallback is returned as it is, without a test
// against least, so callers pass one that is already acceptable.
template <typename Number>
Number NumberArg(const Args& args, const std::string& name, Number fallback, Number least,
                 const std::string& command) {
  const std::optional<std::string> text = args.Value(name);
  if (!text) return fallback;
  Number n{};
  const auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), n);
  // The whole text has to be used up: "12x" parses as 12 but stops at the x and is refused, as are
  // an empty text, a leading '+' and a number too large for the type.
  if (error != std::errc() || end != text->data() + text->size() || n < least) {
    throw UsageError(command + ": " + name + " takes a number from " + std::to_string(least) +
                     ", not '" + *text + "'");
  }
  return n;
}

// Nothing when the script cannot be used; the reason is printed compiler style.
std::optional<KeyScript> LoadScript(const std::string& path, int& exitCode) {
  try {
    return ReadKeyScript(path);
  } catch (const KeyScriptError& e) {
    std::cerr << path;
    if (e.Line() > 0) std::cerr << ":" << e.Line();
    std::cerr << ": " << e.what() << "\n";
    // An error tied to a script line exits as wrong usage, one without a line as a fault. exitCode
    // is written on failure only, so the caller sets it beforehand.
    exitCode = e.Line() > 0 ? kExitUsage : kExitFaulty;
    return std::nullopt;
  }
}

std::string FileName(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

// Replays one script on one level and prints how it ended. The exit code tells a win from any
// other end, and both from a level or image that could not be handled.
int PlayCommand(const std::vector<std::string>& argv) {
  const Args args = ParseArgs(argv, {"--until-tick", "--png"}, {"--json"}, "play");
  if (args.files.size() != 2) throw UsageError("play takes a level file and a key script");
  const std::string& level = args.files[0];
  int exitCode = kExitSound;
  const std::optional<KeyScript> script = LoadScript(args.files[1], exitCode);
  if (!script) return exitCode;

  PlayOptions options;
  // Without the option untilTick keeps the default of PlayOptions. The fallback 0 below is never
  // used, as the value is known to be there.
  if (args.Value("--until-tick")) {
    options.untilTick = NumberArg<std::int32_t>(args, "--until-tick", 0, 0, "play");
  }
  const std::string png = args.Value("--png").value_or("");
  // The image is asked for only when there is a file to save it to; an empty name counts as no
  // option.
  options.image = !png.empty();
  QtTextPainter text;
  // options holds a plain pointer, so the painter has to live until Play has returned.
  options.text = &text;
  PlayedGame result;
  try {
    result = Play(level, *script, options);
  } catch (const LevelError& e) {
    std::cerr << level << ": " << e.what() << "\n";
    return kExitFaulty;
  }
  // Saved before the result is printed, so a failed write leaves standard output empty.
  if (!png.empty() && !ImageOver(result.image).save(QString::fromStdString(png), "PNG")) {
    std::cerr << "kvl: cannot write " << png << "\n";
    return kExitFaulty;
  }
  std::cout << (args.Flag("--json") ? PlayResultJson(result) + "\n"
                                    : PlayResultText(level, result));
  return result.end == PlayEnd::Won ? kExitSound : kExitNotWon;
}

// The search's settings as options of `kvl solve`, to read them and to write them down.
struct SolveSetting {
  // The spelling on the command line, used both to look the value up and to write it into the
  // script's header.
  const char* option;
  std::function<std::string(const SolveOptions&)> text;
  // Changes its field only when the option was given.
  std::function<void(SolveOptions&, const Args&)> read;
};

// Ties an option to a member of SolveOptions through a member pointer, which both lambdas hold by
// value. Number is deduced from the field and from least, and the two must agree: that is why the
// unsigned seed is listed with 0u. The field's present value is the fallback, so an option left
// out keeps its default.
template <typename Number>
SolveSetting Setting(const char* option, Number SolveOptions::*field, Number least) {
  return {option, [field](const SolveOptions& o) { return std::to_string(o.*field); },
          [option, field, least](SolveOptions& o, const Args& args) {
            o.*field = NumberArg<Number>(args, option, o.*field, least, "solve");
          }};
}

// Built once, on the first call. A row here is all a new setting needs: SolveCommand accepts,
// reads and writes down whatever the table lists, in this order.
const std::vector<SolveSetting>& SolveSettings() {
  static const std::vector<SolveSetting> settings{
      Setting("--beam", &SolveOptions::beamWidth, 1),
      Setting("--per-cell", &SolveOptions::statesPerCell, 1),
      Setting("--cell", &SolveOptions::cellSide, 1),
      Setting("--near", &SolveOptions::enemyNear, 0),
      Setting("--seed", &SolveOptions::seed, 0u),
      Setting("--detour", &SolveOptions::detour, 0),
      Setting("--max-ticks", &SolveOptions::maxTicks, 1),
      Setting("--stuck", &SolveOptions::stuckTicks, 1),
  };
  return settings;
}

// Searches for a winning script, replays the best one found and writes it with a header that tells
// how it was made. The file is written for a failed search too, but the exit code then says
// faulty.
int SolveCommand(const std::vector<std::string>& argv) {
  std::vector<std::string> withValue{"-o", "--tries"};
  // The settings have to be known to ParseArgs as options with a value, or it would refuse them as
  // unknown.
  for (const SolveSetting& s : SolveSettings()) withValue.push_back(s.option);
  const Args args = ParseArgs(argv, withValue, {"--quiet"}, "solve");
  if (args.files.size() != 1 || !args.Value("-o")) {
    throw UsageError("solve takes one level file and -o OUT.keys");
  }
  const std::string& level = args.files[0];
  const std::string out = *args.Value("-o");
  SolveOptions options;
  // Starts from the defaults of SolveOptions and overwrites what was given. This has to come
  // before the search, which takes the finished options.
  for (const SolveSetting& s : SolveSettings()) s.read(options, args);
  const int tries = NumberArg<int>(args, "--tries", kSolveTries, 1, "solve");
  std::function<void(const Solution&)> gaveUp;
  if (!args.Flag("--quiet")) {
    // Progress goes to standard error, so standard output holds only the result. The lambdas refer
    // to level, which lives in args until the command returns.
    options.progress = [&level](const SolveProgress& p) {
      std::cerr << level << ": seed " << p.seed << ", tick " << p.tick << ", " << p.dotsLeft
                << " dots left\n";
    };
    gaveUp = [&level](const Solution& s) {
      std::cerr << level << ": seed " << s.seed << " gave up at tick " << s.tick << " with "
                << s.dotsLeft << " dots left\n";
    };
  }

  // Seed after seed, each an order of the dots of its own, until one wins.
  Solution solution;
  try {
    solution = SolveTrying(level, options, tries, gaveUp);
  } catch (const LevelError& e) {
    std::cerr << level << ": " << e.what() << "\n";
    return kExitFaulty;
  }
  // The header's command is built from options below; without this line it would name the seed the
  // search began with instead of the one this script came from.
  options.seed = solution.seed;  // the one that won, or the last one tried

  // The script is checked on the real game, clock and surface, before it is kept.
  const PlayResult result = Play(level, solution.script, PlayOptions{});
  // The search's own word is not enough: the replay must win too, and with 4 lives. A replay that
  // wins with 3 lives is treated as no win.
  const bool wonWhole = solution.won && result.end == PlayEnd::Won && result.lives == 4;
  std::string settings;
  // Every setting is written, defaults included, so the command in the header does not depend on
  // what the defaults are later. With seed 3 the text contains " --seed 3".
  for (const SolveSetting& s : SolveSettings())
    settings += std::string(" ") + s.option + " " + s.text(options);
  // An existing file is emptied here, whether or not the search won. A failure to open shows up in
  // the test after the flush.
  std::ofstream file(out, std::ios::trunc);
  if (wonWhole) {
    file << "# " << FileName(level) << ": won at tick " << result.tick << " with " << result.lives
         << " lives, " << solution.script.keys.size() << " keys.\n";
  } else {
    file << "# " << FileName(level) << ": NOT WON; the search gave up at tick " << solution.tick
         << " with " << solution.dotsLeft << " dots left. The best attempt:\n";
  }
  file << "# Found by `kvl solve " << FileName(level) << settings << "`:\n"
       << "# a beam search over the replayed game's own states, tick by tick, dropping every\n"
       << "# state that lost a life; checked with `kvl play`.\n";
  file << KeyScriptText(solution.script);
  // Output still in the buffer could fail later, unseen; flushing first lets the test below catch
  // a full disk as well as a file that never opened.
  file.flush();
  if (!file) {
    std::cerr << "kvl: cannot write " << out << "\n";
    return kExitFaulty;
  }
  std::cout << PlayResultText(level, result);
  if (!wonWhole) {
    std::cerr << level << ": no win with 4 lives found in " << tries << " tries; " << out
              << " holds the best attempt\n";
  }
  return wonWhole ? kExitSound : kExitFaulty;
}

// The levels seen as "1-3 5 7-10".
std::string LevelList(std::uint32_t levels) {
  std::string list;
  // Bit n stands for level n, and bit 0 is not looked at. For 0x2E, bits 1, 2, 3 and 5, the first
  // round runs to 3 and adds "1-3", the next adds " 5".
  for (int n = 1; n <= 10; ++n) {
    if ((levels >> n & 1u) == 0) continue;
    int last = n;
    while (last < 10 && (levels >> (last + 1) & 1u) != 0) ++last;
    // Two neighbours are written as a range as well: levels 1 and 2 give "1-2".
    list += (list.empty() ? "" : " ") + std::to_string(n) +
            (last > n ? "-" + std::to_string(last) : "");
    // The loop's ++n then goes on to last + 1, which is either not set or beyond 10, so no level
    // is listed twice.
    n = last;
  }
  return list.empty() ? "none" : list;
}

// Prints the whole report even when the soak stopped early, so the counts and memory samples up to
// that moment are there beside the error.
int ChaosSoakCommand(const std::vector<std::string>& levels, const SoakOptions& options) {
  const SoakReport r = Soak(levels, options);
  const ChaosCounts& c = r.chaos;
  // The number format stays set on std::cout, so the precision is changed again before the
  // seconds.
  std::cout << std::fixed << std::setprecision(2) << "soak --chaos: " << r.gameMs / 3600000.0
            << " h of game time on " << levels.size() << " levels in " << std::setprecision(3)
            << r.wallSeconds << " s ("
            << (options.paint ? "painting the real surface" : "painting nothing") << "), seed "
            << options.seed << "\n"
            << "  " << r.games << " games in " << r.sessions << " windows on " << r.levelFilesOpened
            << " level files (" << r.over << " ended with the high-score question, "
            << r.windowsClosed << " windows closed, " << r.capped
            << " kept for 10 minutes), levels reached in play: " << LevelList(c.levelsSeen) << "\n"
            << "  " << r.ticks << " ticks, " << c.keys << " keys, " << c.menuClicks
            << " menu commands (" << c.newGames << " new games, " << c.nextLevels
            << " next levels), cheat console opened " << c.consoleOpened << " times, "
            << c.consoleTyped << " texts typed, " << c.cheatsTaken << " commands taken\n"
            << "  resident memory (VmRSS, kB) at game minute:";
  for (const MemorySample& m : r.memory) {
    // Whole minutes, rounded down: a sample at 90000 ms is shown under minute 1.
    std::cout << " " << m.gameMs / 60000 << ":" << m.residentKb;
  }
  std::cout << "\n";
  // An error arrives as text in the report and decides the exit code; games that were lost or cut
  // short do not.
  if (!r.error.empty()) {
    std::cerr << "kvl: soak stopped at game time " << r.gameMs << " ms: " << r.error << "\n";
    return kExitFaulty;
  }
  return kExitSound;
}

// Turns the options into SoakOptions, plays, and prints the speed and the counts. Lost games do
// not matter to the exit code, since the keys are random.
int SoakCommand(const std::vector<std::string>& argv) {
  const Args args = ParseArgs(argv, {"--hours", "--seed"}, {"--blind", "--chaos"}, "soak");
  // Soak picks a level by the remainder of a division by the number of files, so the list must not
  // be empty.
  if (args.files.empty()) throw UsageError("soak takes the level files to play");
  SoakOptions options;
  // The defaults of SoakOptions serve as fallbacks here and for the hours: seed 1 and one hour.
  options.seed = NumberArg<std::uint32_t>(args, "--seed", options.seed, 0, "soak");
  // Zero hours is accepted; the plain soak then plays no game and reports zero ticks.
  options.hours = NumberArg<double>(args, "--hours", options.hours, 0.0, "soak");
  options.paint = !args.Flag("--blind");
  options.chaos = args.Flag("--chaos");
  // Taken before the plain report, which has no place for the chaos counts, the memory samples or
  // the error text.
  if (options.chaos) return ChaosSoakCommand(args.files, options);
  SoakReport r;
  try {
    r = Soak(args.files, options);
  } catch (const LevelError& e) {
    std::cerr << "kvl: a level cannot be laid out: " << e.what() << "\n";
    return kExitFaulty;
  }
  std::cout << std::fixed << std::setprecision(2) << "soak: " << r.gameMs / 3600000.0
            << " h of game time on " << args.files.size() << " levels in " << std::setprecision(3)
            << r.wallSeconds << " s (" << r.cpuSeconds << " s of CPU), " << std::setprecision(0)
            << r.TimesFasterThanRealTime() << " times faster than real time ("
            << (options.paint ? "painting the real surface" : "painting nothing") << ")\n"
            << "  " << r.games << " games (" << r.won << " won, " << r.over << " lost, " << r.capped
            << " stopped after 5 minutes), " << r.ticks << " ticks, " << r.keys
            << " random keys, seed " << options.seed << "\n";
  return kExitSound;
}

}  // namespace korvalo::levels
