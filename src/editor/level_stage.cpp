// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/level_stage.h"

#include <algorithm>

#include "levels/level_check.h"
#include "levels/level_render.h"
#include "levels/load_stops.h"
#include "platform/str_to_int.h"
#include "render/qt_pixels.h"

namespace korvalo::editor {

LevelStage::LevelStage() {
  canvas_.Attach(headless_.form);
  headless_.form.Panel2.SetVisible(false);  // the playfield uncovered, as a load leaves it
}

void LevelStage::Show(const std::vector<std::string>& lines) {
  Check(lines);
  // Laid out as far as the loader gets, each line it stops on read as 0, and painted.
  levels::FindLoadStops(headless_.form, lines);
  picture_ = ImageOver(levels::PaintLaidOutLevel(headless_.form, canvas_)).copy();
}

namespace {

// What a file that is far from a level is, said before the lines the loader stops on, of which
// such a file has a hundred and more: empty, or hardly any of its lines numbers.
std::optional<std::string> NotALevel(const std::vector<std::string>& lines) {
  const std::size_t read = std::min(lines.size(), kLevelFileMaxLines);
  int numbers = 0;
  bool blank = true;
  for (std::size_t i = 0; i < read; ++i) {
    if (TryStrToInt(lines[i])) ++numbers;
    if (lines[i].find_first_not_of(" \t") != std::string::npos) blank = false;
  }
  if (blank) return "Die Datei ist leer: ein Level braucht 190 Zeilen, fast alle mit einer Zahl.";
  if (numbers >= static_cast<int>(kLevelFileMaxLines) / 2) return std::nullopt;
  return "Keine Leveldatei: nur " + std::to_string(numbers) + " von " +
         std::to_string(kLevelFileMaxLines) + " Zeilen sind Zahlen.";
}

}  // namespace

void LevelStage::Check(const std::vector<std::string>& lines) {
  levels::CheckReport report = levels::CheckLevelLines(lines);
  problems_.clear();
  loads_ = true;
  if (const auto what = NotALevel(lines)) problems_.push_back({true, -1, std::nullopt, *what});
  for (const levels::Finding& f : report.findings) {
    if (f.kind == levels::FindingKind::LoadStop) loads_ = false;
    if (f.severity == levels::Severity::Parked) continue;
    problems_.push_back(
        {f.severity == levels::Severity::Fault, f.line, levels::ItemOfLine(f.line), f.german, f.kind});
  }
  reachable_ = std::move(report.reachable);
}

}  // namespace korvalo::editor
