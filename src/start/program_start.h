// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <vector>

class QObject;

namespace korvalo {

// The project's version, as the build names it: "2.0.0".
const char* ProgramVersion();

// Answers --help (also -h) and --version before anything else is set up: prints the usage or
// "PROGRAM VERSION" and gives the exit code 0; nothing when the command line asks neither.
std::optional<int> AnswerHelpOrVersion(const std::vector<std::string>& args, const char* program,
                                       const char* usage);

// Held while the application object is made: when no display can be reached, Qt would abort with
// a page about platform plugins; this says so in one sentence and ends the program with exit
// code 1 instead. Qt's own messages about the platform are held back meanwhile and passed on
// once the display is there.
class DisplayGuard {
 public:
  explicit DisplayGuard(const char* program);
  ~DisplayGuard();
  DisplayGuard(const DisplayGuard&) = delete;
  DisplayGuard& operator=(const DisplayGuard&) = delete;
};

// For measuring the start: with KORVALO_QUIT_AFTER_FIRST_FRAME set, the program ends as soon as
// `view` has painted its first frame. Call once the application object exists.
void QuitAfterFirstPaintFromEnvironment(QObject& view);

// For the tests of the real program on a desktop that no keyboard reaches (a Wayland compositor
// running without a screen or a seat): with KORVALO_ANSWER_BOXES set, every box, that is every
// modal window, is answered with Return as soon as its first frame is out, as the player at the
// keyboard would answer it. Call once the application object exists.
void AnswerBoxesFromEnvironment();

}  // namespace korvalo
