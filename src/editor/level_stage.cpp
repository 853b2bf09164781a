// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/level_stage.h"

#include "levels/level_check.h"
#include "levels/level_render.h"
#include "levels/load_stops.h"

namespace korvalo::editor {

LevelStage::LevelStage() {
  surface_.Attach(headless_.form);
  headless_.form.Panel2.SetVisible(false);  // the playfield uncovered, as a load leaves it
}

void LevelStage::Show(const std::vector<std::string>& lines) {
  Check(lines);
  // Laid out as far as the loader gets, each line it stops on read as 0, and painted.
  levels::FindLoadStops(headless_.form, lines);
  picture_ = levels::PaintLaidOutLevel(headless_.form, surface_);
}

void LevelStage::Check(const std::vector<std::string>& lines) {
  levels::CheckReport report = levels::CheckLevelLines(lines);
  problems_.clear();
  loads_ = true;
  for (const levels::Finding& f : report.findings) {
    if (f.kind == levels::FindingKind::LoadStop) loads_ = false;
    if (f.severity == levels::Severity::Parked) continue;
    problems_.push_back(
        {f.severity == levels::Severity::Fault, f.line, levels::ItemOfLine(f.line), f.german});
  }
  reachable_ = std::move(report.reachable);
}

}  // namespace korvalo::editor
