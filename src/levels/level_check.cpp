// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "levels/level_check.h"

#include <algorithm>

#include "dialogs/headless_form.h"
#include "game/level_file.h"
#include "levels/design_rules.h"
#include "levels/line_names.h"
#include "levels/load_stops.h"
#include "levels/player_reach.h"

namespace korvalo::levels {

namespace {

// Takes `more` by value, so a check's returned list can be emptied into `to`; the order within
// each list is kept, and the order of calls sets the order of the report.
void Append(Findings& to, Findings more) {
  to.insert(to.end(), std::make_move_iterator(more.begin()), std::make_move_iterator(more.end()));
}

Findings StopsAsFindings(const std::vector<LoadStop>& stops, std::size_t lineCount) {
  Findings out;
  for (const LoadStop& stop : stops) {
    // Compares addresses, so `stop` has to stay a reference into `stops`; a copy would never equal
    // the front element.
    const bool first = &stop == &stops.front();
    Words words = {
        first ? "the loader stops here" : "the loader would stop here next",
        first ? "Hier bricht das Spiel das Laden ab: " : "Hier bräche das Spiel als Nächstes ab: "};
    // Only the English text names the line; the German opening already ends in its colon, so the
    // message follows directly.
    words.english += " (" + DescribeLine(stop.line) + "): " + stop.message;
    words.german += stop.message;
    // Stop lines count from 0: in a file of 3 lines the last is 2, so a stop on 3 gets the added
    // remark.
    if (stop.line >= static_cast<int>(lineCount)) {
      words.english += " (the file has no such line)";
      words.german += " (die Datei hat diese Zeile nicht)";
    }
    out.push_back(Finding::Of(Severity::Fault, stop.line, std::move(words), FindingKind::LoadStop));
  }
  return out;
}

// Reads the form as laid out, so it is called after LayOutLevel; a bare level gives, say, "1
// enemy, no trap".
std::string Contents(const TForm1& form) {
  std::vector<std::string> parts = {form.HasEnemy2 ? "2 enemies" : "1 enemy"};
  if (form.HasCroc) parts.push_back("crocodile");
  if (form.HasSnake) parts.push_back("snake");
  if (form.bi.Enabled()) parts.push_back("teleporter pads");
  if (form.l.Visible()) parts.push_back("extra life");
  // A trap parked outside the window is out of play and no trap of the level.
  const int traps = (IsParked(form.tf.Bounds()) ? 0 : 1) + (form.tf2.Visible() ? 1 : 0);
  parts.push_back(traps == 0 ? "no trap" : traps == 1 ? "1 trap" : "2 traps");
  std::string text;
  for (const std::string& p : parts) text += (text.empty() ? "" : ", ") + p;
  return text;
}

}  // namespace

// Notes and other severities don't count, so a report holding only those is still Sound().
int CheckReport::Faults() const {
  return static_cast<int>(std::count_if(findings.begin(), findings.end(), [](const Finding& f) {
    return f.severity == Severity::Fault;
  }));
}

CheckReport CheckLevelLines(const std::vector<std::string>& lines) {
  CheckReport report;
  // The tags are checked on the bare lines, before a form is needed, so these findings come first
  // whether or not the level loads.
  Append(report.findings, CheckTags(lines));
  HeadlessForm headless;
  TForm1& form = headless.form;
  const std::vector<LoadStop> stops = FindLoadStops(form, lines);
  if (!stops.empty()) {
    Append(report.findings, StopsAsFindings(stops, lines.size()));
    // Line -1 ties the note to no line; `contents` and `reachable` stay empty on this branch.
    report.findings.push_back(
        Finding::Of(Severity::Note, -1,
                    {"the design rules are checked once the file loads",
                     "Die Regeln eines guten Levels werden geprüft, sobald die Datei lädt"}));
  } else {
    // Laid out again the way the game lays it out: from the lines as they are.
    form.Memo1.Replace(lines);
    // Takes no lines itself, so Memo1 must be filled first; the checks below all read the
    // resulting form.
    form.LayOutLevel();
    Append(report.findings, CheckWalls(form));
    Append(report.findings, CheckPlacement(form));
    Append(report.findings, CheckStarts(form));
    Append(report.findings, CheckPatrols(form));
    PlayerReach reach = ExplorePlayerMoves(form);
    Append(report.findings, CheckReach(form, reach));
    // Moved out only after CheckReach has used `reach`, which would otherwise find its places
    // gone.
    report.reachable = std::move(reach.places);
    report.contents = Contents(form);
  }
  // Runs for both branches and fills only empty names, so an item a check has set itself is kept.
  for (Finding& f : report.findings) {
    if (f.item.empty()) f.item = LineItem(f.line);
  }
  return report;
}

CheckReport CheckLevelText(std::string_view text) {
  return CheckLevelLines(SplitLevelText(text));
}

CheckReport CheckLevelFile(const std::string& path) {
  const auto lines = ReadLevelFile(path);
  if (!lines) {
    CheckReport report;
    // An unreadable file yields this single fault, so Sound() is false and an empty level is not
    // checked in its place.
    report.findings.push_back(Finding::Of(
        Severity::Fault, -1,
        {"the file cannot be read; the game would say \"Level-Datei kann nicht geöffnet "
         "werden.\" and lay the previous level out again",
         "Die Datei kann nicht gelesen werden; das Spiel sagt dann \"Level-Datei kann nicht "
         "geöffnet werden.\" und baut das vorige Level wieder auf"}));
    return report;
  }
  return CheckLevelLines(*lines);
}

}  // namespace korvalo::levels
