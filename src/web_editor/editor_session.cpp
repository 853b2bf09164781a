// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "web_editor/editor_session.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <variant>

#include "game/figures.h"
#include "game/level_link.h"
#include "levels/json_text.h"
#include "levels/level_check.h"
#include "levels/load_stops.h"
#include "web_editor/level_picture.h"

namespace korvalo::web_editor {

using levels::ItemKind;
using levels::ItemRef;
using levels::JsonQuoted;

namespace {

// Keeps one level document and derives from it what the page shows. An edit goes through Apply
// into doc_; Refresh then ends a playback, checks the loader's lines, refills the findings and
// reachable places and repaints. Previews paint an edited copy and leave doc_ alone. Edits,
// previews and playback all write the same picture_, so Picture gives whatever was painted last.
// Items are named by their place in items_, filled once at construction, with ItemAt and IndexOf
// translating between the two.
constexpr std::size_t kSections = kLevelSections.size();

std::string Number(std::int64_t n) {
  return std::to_string(n);
}

std::string Field(const char* name, const std::string& json) {
  return std::string("\"") + name + "\":" + json;
}

std::string Bool(bool b) {
  return b ? "true" : "false";
}

}  // namespace

EditorSession::EditorSession() : items_(levels::AllItems()) {
  canvas_.Attach(headless_.form);
  headless_.form.Panel2.SetVisible(false);  // the playfield uncovered, as a load leaves it
  Refresh();
}

// A valid index says only that the item is in the list, not that the level has it: callers that
// need the item present ask doc_.Exists as well.
std::optional<ItemRef> EditorSession::ItemAt(int index) const {
  if (index < 0 || static_cast<std::size_t>(index) >= items_.size()) return std::nullopt;
  return items_[static_cast<std::size_t>(index)];
}

int EditorSession::IndexOf(std::optional<ItemRef> item) const {
  if (!item) return -1;
  return static_cast<int>(std::find(items_.begin(), items_.end(), *item) - items_.begin());
}

void EditorSession::New() {
  doc_ = levels::LevelDocument();
  Refresh();
}

void EditorSession::Open(std::string_view bytes) {
  doc_ = levels::LevelDocument::FromBytes(bytes);
  Refresh();
}

// The text is decoded before doc_ is touched, so a faulty link costs nothing. The decoded lines
// are joined into a level file's text and take the same way in as an opened file.
std::optional<std::string> EditorSession::OpenLink(std::string_view text) {
  const auto decoded = DecodeLevelLink(text);
  if (const auto* fault = std::get_if<LevelLinkFault>(&decoded)) return LevelLinkFaultText(*fault);
  Open(LevelFileText(std::get<std::vector<std::string>>(decoded)));
  return std::nullopt;
}

// When Do returns false nothing is refreshed: a running playback goes on, and a preview's picture
// stays until PaintAsItIs.
void EditorSession::Apply(const levels::Edit& edit) {
  if (doc_.Do(edit)) Refresh();
}

void EditorSession::Move(int item, std::int32_t dx, std::int32_t dy) {
  if (const auto ref = ItemAt(item); ref && doc_.Exists(*ref)) {
    Apply(levels::MoveItem(doc_, *ref, dx, dy));
  }
}

std::pair<std::int32_t, std::int32_t> EditorSession::AllowedMove(int item, std::int32_t dx,
                                                                 std::int32_t dy) const {
  const auto ref = ItemAt(item);
  if (!ref || !doc_.Exists(*ref)) return {0, 0};
  return levels::AllowedMove(doc_, *ref, dx, dy);
}

void EditorSession::SetWall(int item, const Rect& bounds) {
  if (const auto ref = ItemAt(item); ref && ref->kind == ItemKind::Wall) {
    Apply(levels::SetWallBounds(doc_, ref->number, bounds));
  }
}

void EditorSession::SetSection(int section, bool on) {
  // Checked before the cast, as the number comes from the page and SectionLines and the like
  // expect a real section.
  if (section < 0 || static_cast<std::size_t>(section) >= kSections) return;
  Apply(levels::SetSection(doc_, static_cast<LevelSection>(section), on));
}

std::optional<int> EditorSession::TakeWall() {
  const auto edit = levels::TakeWall(doc_);
  if (!edit) return std::nullopt;
  // The edit does not name its wall; the line of its first write tells which one it is.
  const int wall = IndexOf(levels::ItemOfLine(edit->writes.front().line));
  Apply(*edit);
  return wall;
}

// No value means either that the item was deleted or that there was nothing to delete, as with an
// index out of range or an item the level lacks.
std::optional<std::string> EditorSession::Delete(int item) {
  const auto ref = ItemAt(item);
  if (!ref || !doc_.Exists(*ref)) return std::nullopt;
  if (ref->kind == ItemKind::Wall) {
    Apply(levels::GiveBackWall(doc_, ref->number));
  } else if (const auto section = levels::ItemSection(ref->kind)) {
    // The item goes by switching off its whole section, so whatever else belongs to that section
    // goes too.
    Apply(levels::SetSection(doc_, *section, false));
  } else {
    return levels::ItemName(*ref) +
           " gehört zu jedem Level und lässt sich nur verschieben, nicht löschen.";
  }
  return std::nullopt;
}

void EditorSession::Undo() {
  if (!doc_.CanUndo()) return;
  doc_.Undo();
  Refresh();
}

void EditorSession::Redo() {
  if (!doc_.CanRedo()) return;
  doc_.Redo();
  Refresh();
}

std::string EditorSession::Save() {
  // The document learns it is saved only by writing a file: the page's one is in memory.
  doc_.Save("/tmp/saved.kvl");
  return doc_.Bytes();
}

std::string EditorSession::LinkCode() const {
  return LevelCode(SplitLevelText(doc_.Bytes()));
}

// Must follow every change of doc_, as the findings, the reachable places and the picture are
// copies. The playback goes first: it runs on the level as it was before the change.
void EditorSession::Refresh() {
  playback_.reset();
  const std::vector<std::string>& lines = doc_.LoaderLines();
  levels::CheckReport report = levels::CheckLevelLines(lines);
  problems_.clear();
  loads_ = true;
  for (const levels::Finding& f : report.findings) {
    // Settled before parked findings are skipped, so that a load stop counts even if it is not
    // listed.
    if (f.kind == levels::FindingKind::LoadStop) loads_ = false;
    if (f.severity == levels::Severity::Parked) continue;
    problems_.push_back({f.severity == levels::Severity::Fault, f.line,
                         IndexOf(levels::ItemOfLine(f.line)), f.german,
                         f.kind == levels::FindingKind::UnreachableDot});
  }
  // Flattened for the page: the places (10, 20) and (30, 40) become 10, 20, 30, 40.
  reach_.clear();
  for (const levels::PlayerPlace& p : report.reachable) {
    reach_.push_back(p.x);
    reach_.push_back(p.y);
  }
  Paint(lines);
}

void EditorSession::Paint(const std::vector<std::string>& lines) {
  // Laid out as far as the loader gets, each line it stops on read as 0, and painted.
  levels::FindLoadStops(headless_.form, lines);
  PaintLevel(headless_.form, canvas_, picture_);
}

// Works on a copy made from the bytes, so the undo steps and the modified mark of doc_ stay as
// they are. Findings and reachable places still describe the unedited level.
void EditorSession::Preview(const levels::Edit& edit) {
  levels::LevelDocument preview = levels::LevelDocument::FromBytes(doc_.Bytes());
  preview.Do(edit);
  Paint(preview.LoaderLines());
}

void EditorSession::PreviewMove(int item, std::int32_t dx, std::int32_t dy) {
  if (const auto ref = ItemAt(item); ref && doc_.Exists(*ref)) {
    Preview(levels::MoveItem(doc_, *ref, dx, dy));
  }
}

void EditorSession::PreviewWall(int item, const Rect& bounds) {
  if (const auto ref = ItemAt(item); ref && ref->kind == ItemKind::Wall) {
    Preview(levels::SetWallBounds(doc_, ref->number, bounds));
  }
}

void EditorSession::PaintAsItIs() {
  // Otherwise the next StepSolution would paint over the level's own picture.
  playback_.reset();
  Paint(doc_.LoaderLines());
}

const char* EditorSession::WriteLevel(const char* path) const {
  // The stream is a temporary that closes at the end of this statement, so the file is complete
  // before the path is returned for use.
  std::ofstream(path, std::ios::binary | std::ios::trunc) << doc_.Bytes();
  return path;
}

bool EditorSession::PlaySolution(std::string_view keys) {
  try {
    playback_ = std::make_unique<SolutionPlayback>(WriteLevel("/tmp/playback.kvl"),
                                                   levels::ParseKeyScript(keys));
  } catch (const std::exception&) {
    // An exception leaves the earlier playback in place, so it is dropped here: false means that
    // nothing plays.
    playback_.reset();
    return false;
  }
  return true;
}

bool EditorSession::StepSolution() {
  if (!playback_) return false;
  const bool running = playback_->Step();
  // Taken before the playback may be dropped, so the last tick's picture stays on view after the
  // end.
  picture_ = playback_->Picture();
  if (!running) playback_.reset();
  return running;
}

std::string EditorSession::StateJson() const {
  std::string items;
  // The page's pointer takes the first item of the list that it is over.
  for (const ItemKind kind : levels::kPickOrder) {
    for (std::size_t i = 0; i < items_.size(); ++i) {
      const ItemRef& item = items_[i];
      if (item.kind != kind || !doc_.Exists(item)) continue;
      const auto r = doc_.Bounds(item);
      if (!r || (kind == ItemKind::Wall && levels::IsParkedWall(*r))) continue;
      const std::string file = levels::ItemFileName(item);
      // The comma depends on whether anything was written yet, as the first items may have been
      // skipped.
      items += (items.empty() ? "{" : ",{") + Field("index", Number(static_cast<int>(i))) + "," +
               Field("wall", Bool(kind == ItemKind::Wall)) + "," +
               Field("block", Bool(kind == ItemKind::Block)) + "," +
               Field("number", Number(item.number)) + "," +
               Field("name", JsonQuoted(levels::ItemName(item))) + "," +
               Field("file", JsonQuoted(file)) + "," +
               Field("line", Number(levels::ItemLine(item) + 1)) + "," +
               Field("values", JsonQuoted(levels::DescribeValues(item, doc_.Values(item)))) + "," +
               Field("bounds", "[" + Number(r->Left) + "," + Number(r->Top) + "," +
                                   Number(r->Width) + "," + Number(r->Height) + "]") +
               "}";
    }
  }
  std::string sections;
  for (std::size_t s = 0; s < kSections; ++s) {
    const auto section = static_cast<LevelSection>(s);
    sections +=
        (s == 0 ? "{" : ",{") + Field("name", JsonQuoted(levels::SectionName(section))) + "," +
        Field("tip", JsonQuoted(levels::SectionTip(section))) + "," +
        Field("on", Bool(doc_.Has(section))) + "," +
        Field("first", Number(IndexOf(levels::ItemOfLine(SectionLines(section).firstValueLine)))) +
        "}";
  }
  std::string problems;
  for (const Problem& p : problems_) {
    // Lines are shown counted from 1, which leaves 0 for the level as a whole: -1 becomes 0, 0
    // becomes 1, 4 becomes 5.
    problems += (problems.empty() ? "{" : ",{") + Field("fault", Bool(p.fault)) + "," +
                Field("line", Number(p.line < 0 ? 0 : p.line + 1)) + "," +
                Field("item", Number(p.item)) + "," + Field("lostDot", Bool(p.lostDot)) + "," +
                Field("text", JsonQuoted(p.text)) + "}";
  }
  return "{" + Field("undo", JsonQuoted(doc_.CanUndo() ? doc_.UndoName() : "")) + "," +
         Field("redo", JsonQuoted(doc_.CanRedo() ? doc_.RedoName() : "")) + "," +
         Field("modified", Bool(doc_.Modified())) + "," +
         Field("wallsLeft", Number(doc_.WallsLeft())) + "," + Field("loads", Bool(loads_)) + "," +
         Field("step", Number(kPlayerStep)) + "," + Field("figure", Number(kFigureSide)) + "," +
         Field("tickMs", Number(levels::kTickMs)) + "," + Field("items", "[" + items + "]") + "," +
         Field("sections", "[" + sections + "]") + "," + Field("problems", "[" + problems + "]") +
         "}";
}

}  // namespace korvalo::web_editor
