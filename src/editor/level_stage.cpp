// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/level_stage.h"

#include "levels/design_rules.h"
#include "levels/level_render.h"
#include "levels/load_stops.h"

namespace korvalo::editor {

LevelStage::LevelStage() {
  surface_.Attach(headless_.form);
  headless_.form.Panel2.SetVisible(false);  // the playfield uncovered, as a load leaves it
}

void LevelStage::Show(const std::vector<std::string>& lines) {
  Check(lines);
  picture_ = kvl::PaintLaidOutLevel(headless_.form, surface_);
}

void LevelStage::Check(const std::vector<std::string>& lines) {
  problems_.clear();
  kvl::Findings findings = kvl::CheckTags(lines);
  TForm1& form = headless_.form;
  const auto stops = kvl::FindLoadStops(form, lines);
  for (const kvl::LoadStop& stop : stops) {
    findings.push_back({kvl::Severity::Fault, stop.line, stop.message});
  }
  loads_ = stops.empty();
  if (loads_) {
    for (auto rule : {kvl::CheckWalls, kvl::CheckPlacement, kvl::CheckStarts, kvl::CheckPatrols,
                      kvl::CheckReach}) {
      auto more = rule(form);
      findings.insert(findings.end(), more.begin(), more.end());
    }
  }
  for (const kvl::Finding& f : findings) {
    if (f.severity == kvl::Severity::Parked) continue;
    problems_.push_back(
        {f.severity == kvl::Severity::Fault, f.line, levels::ItemOfLine(f.line), f.text});
  }
}

}  // namespace korvalo::editor
