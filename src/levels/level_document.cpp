// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "levels/level_document.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <map>
#include <system_error>
#include <tuple>

#include "game/form1.h"
#include "game/form1_layout.h"
#include "game/figures.h"
#include "levels/design_rules.h"
#include "platform/str_to_int.h"

namespace korvalo::levels {

namespace {

// A level file the editor opens is read whole; a file far beyond what a level can be is refused.
constexpr std::uintmax_t kMaxOpenBytes = 4 * 1024 * 1024;

constexpr std::array<const char*, 4> kPlaceLabels = {"x", "y"};
constexpr std::array<const char*, 4> kWallLabels = {"x", "y", "Breite", "Höhe"};
// A patrol's top and bottom are shown together: "Weg 20 … 255".
constexpr std::array<const char*, 4> kPatrolLabels = {"x", "y", "Weg", ""};

// Everything known about one kind of item, in the order of ItemKind.
struct KindRow {
  ItemKind kind;
  int first;  // the first number of a numbered item, 0 for a single one
  int last;
  const char* name;         // the editor's German name; numbered items add their number
  int shownFrom;            // the number the editor shows for `first`: walls count from 1
  const char* fileName;     // the component's name in the game's window, empty where it has none
  int (*line)(int number);  // the item's first value line
  std::optional<LevelSection> section;
  std::array<const char*, 4> labels;  // one a value, shown before it
  int values;
  bool limits;         // the last two values are the top and bottom of a patrol
  std::int32_t width;  // its size in the game; 0 for a wall, which carries its own
  std::int32_t height;
};

constexpr int FirstValueOf(LevelSection section) {
  return SectionLines(section).firstValueLine;
}

constexpr std::array<KindRow, 12> kKinds{{
    {ItemKind::Wall, kFirstPlacedWall, kLastPlacedWall, "Wand", 1, "Shape", LevelWallLine,
     std::nullopt, kWallLabels, 4, false, 0, 0},
    {ItemKind::Dot, 1, 22, "Punkt", 1, "p", LevelDotLine, std::nullopt, kPlaceLabels, 2, false,
     layout::kDot.Width, layout::kDot.Height},
    {ItemKind::Player, 0, 0, "Spieler", 0, "", [](int) { return kLevelPlayerLine; }, std::nullopt,
     kPlaceLabels, 2, false, kFigureSide, kFigureSide},
    {ItemKind::Trap, 0, 0, "Falle", 0, "tf", [](int) { return kLevelTrapLine; }, std::nullopt,
     kPlaceLabels, 2, false, layout::kTrap.Width, layout::kTrap.Height},
    {ItemKind::Enemy1, 0, 0, "Gegner 1", 0, "", [](int) { return kLevelEnemy1Line; }, std::nullopt,
     kPlaceLabels, 2, false, kFigureSide, kFigureSide},
    {ItemKind::Block, 1, 6, "Block", 1, "blo", LevelBlockLine, std::nullopt, kPlaceLabels, 2, false,
     layout::kBlocks[0].Width, layout::kBlocks[0].Height},
    {ItemKind::Enemy2, 0, 0, "Gegner 2", 0, "",
     [](int) { return FirstValueOf(LevelSection::Enemy2); }, LevelSection::Enemy2, kPlaceLabels, 2,
     false, kFigureSide, kFigureSide},
    {ItemKind::Crocodile, 0, 0, "Krokodil", 0, "",
     [](int) { return FirstValueOf(LevelSection::Crocodile); }, LevelSection::Crocodile,
     kPatrolLabels, 4, true, kCrocWidth, kCrocHeight},
    {ItemKind::ExtraLife, 0, 0, "Extraleben", 0, "l",
     [](int) { return FirstValueOf(LevelSection::ExtraLife); }, LevelSection::ExtraLife,
     kPlaceLabels, 2, false, layout::kExtraLife.Width, layout::kExtraLife.Height},
    {ItemKind::Snake, 0, 0, "Schlange", 0, "",
     [](int) { return FirstValueOf(LevelSection::Snake); }, LevelSection::Snake, kPatrolLabels, 4,
     true, kSnakeWidth, kSnakeHeight},
    {ItemKind::Pad, 1, 2, "Teleporter", 1, "Image",
     [](int pad) { return FirstValueOf(LevelSection::Pads) + 2 * (pad - 1); }, LevelSection::Pads,
     kPlaceLabels, 2, false, layout::kPad1.Width, layout::kPad1.Height},
    {ItemKind::Trap2, 0, 0, "Falle 2", 0, "tf2",
     [](int) { return FirstValueOf(LevelSection::Trap2); }, LevelSection::Trap2, kPlaceLabels, 2,
     false, layout::kTrap2.Width, layout::kTrap2.Height},
}};
constexpr const KindRow& Row(ItemKind kind) {
  return kKinds[static_cast<std::size_t>(kind)];
}
static_assert([] {
  for (std::size_t i = 0; i < kKinds.size(); ++i) {
    if (kKinds[i].kind != static_cast<ItemKind>(i)) return false;
  }
  return true;
}());

// Everything known about one optional section, in the order of LevelSection.
struct SectionRow {
  const char* name;  // the palette's button
  const char* tip;   // what the button does
  // The values it is switched on with when its own lines hold none that fit.
  std::array<std::int32_t, 4> defaults;
};
constexpr std::array<SectionRow, 6> kSections{{
    {"Zweiter Gegner", "Schaltet einen zweiten Gegner ein oder aus", {500, 30, 0, 0}},
    {"Krokodil", "Schaltet das Krokodil ein oder aus, das auf und ab springt", {100, 20, 20, 255}},
    {"Extraleben",
     "Schaltet das Extraleben ein oder aus, das der Spieler einsammeln kann",
     {layout::kExtraLife.Left, layout::kExtraLife.Top, 0, 0}},
    {"Schlange", "Schaltet die Schlange ein oder aus, die auf und ab springt", {450, 290, 20, 290}},
    {"Teleporter",
     "Schaltet die zwei Teleporterfelder ein oder aus, zwischen denen der Spieler springt",
     {layout::kPad1.Left, layout::kPad1.Top, layout::kPad2.Left, layout::kPad2.Top}},
    {"Zweite Falle",
     "Schaltet eine zweite Falle ein oder aus",
     {layout::kTrap2.Left, layout::kTrap2.Top, 0, 0}},
}};
constexpr const SectionRow& Row(LevelSection section) {
  return kSections[static_cast<std::size_t>(section)];
}

// A small level that checks clean: one wall, two rows of dots, the player below, one enemy, the
// trap and a row of blocks.
std::string TemplateText() {
  std::map<int, std::int32_t> values;
  for (int n = kFirstPlacedWall; n <= kLastPlacedWall; ++n) {
    const Rect r = n == kFirstPlacedWall ? Rect{232, 170, 100, 17} : kParkedWall;
    const int line = LevelWallLine(n);
    values[line] = r.Left;
    values[line + 1] = r.Top;
    values[line + 2] = r.Width;
    values[line + 3] = r.Height;
  }
  for (int k = 1; k <= 22; ++k) {
    values[LevelDotLine(k)] = 40 + 48 * ((k - 1) % 11);
    values[LevelDotLine(k) + 1] = k <= 11 ? 60 : 280;
  }
  values[kLevelPlayerLine] = 275;
  values[kLevelPlayerLine + 1] = 310;
  // The trap and the enemies' blocks in sight, where an author finds them to move them.
  values[kLevelTrapLine] = 120;
  values[kLevelTrapLine + 1] = 160;
  values[kLevelEnemy1Line] = 275;
  values[kLevelEnemy1Line + 1] = 25;
  for (int k = 1; k <= 6; ++k) {
    values[LevelBlockLine(k)] = 40 + 80 * (k - 1) + (k > 3 ? 60 : 0);
    values[LevelBlockLine(k) + 1] = 220;
  }
  std::string text;
  for (int line = 0; line < static_cast<int>(kLevelFileMaxLines); ++line) {
    // Absent sections: an empty tag line and zeros, as the shipped levels have them.
    const auto it = values.find(line);
    const bool tagLine = std::any_of(kLevelSections.begin(), kLevelSections.end(),
                                     [&](const LevelSectionLines& s) { return s.tagLine == line; });
    if (it != values.end()) {
      text += IntToStr(it->second);
    } else if (!tagLine) {
      text += "0";
    }
    text += "\r\n";
  }
  return text;
}

std::string Numbered(const char* prefix, int n, const char* between = "") {
  return prefix + std::string(between) + std::to_string(n);
}

}  // namespace

// ---- Items
// ----------------------------------------------------------------------------------------

int ItemLine(ItemRef item) {
  return Row(item.kind).line(item.number);
}

int ItemValueCount(ItemKind kind) {
  return Row(kind).values;
}

std::optional<LevelSection> ItemSection(ItemKind kind) {
  return Row(kind).section;
}

std::string ItemName(ItemRef item) {
  const KindRow& row = Row(item.kind);
  if (row.first == row.last) return row.name;
  return Numbered(row.name, item.number - row.first + row.shownFrom, " ");
}

std::string ItemFileName(ItemRef item) {
  const KindRow& row = Row(item.kind);
  if (*row.fileName == '\0' || row.first == row.last) return row.fileName;
  return Numbered(row.fileName, item.number);
}

std::string DescribeValues(ItemRef item, const std::vector<std::optional<std::int32_t>>& values) {
  const KindRow& row = Row(item.kind);
  auto shown = [&](std::size_t i) {
    return i < values.size() && values[i] ? IntToStr(*values[i]) : std::string("?");
  };
  std::string text;
  for (std::size_t i = 0; i < static_cast<std::size_t>(row.values); ++i) {
    if (*row.labels[i] == '\0') continue;  // a patrol's bottom, shown with its top
    text += (text.empty() ? "" : ", ") + std::string(row.labels[i]) + " " + shown(i);
    if (row.limits && i == 2) text += " … " + shown(3);
  }
  return text;
}

std::string SectionName(LevelSection section) {
  return Row(section).name;
}

std::string SectionTip(LevelSection section) {
  return Row(section).tip;
}

std::vector<ItemRef> AllItems() {
  std::vector<ItemRef> items;
  for (const KindRow& k : kKinds) {
    for (int n = k.first; n <= k.last; ++n) items.push_back({k.kind, n});
  }
  return items;
}

std::optional<ItemRef> ItemOfLine(int line) {
  for (const KindRow& k : kKinds) {
    if (k.section && SectionLines(*k.section).tagLine == line) return ItemRef{k.kind, k.first};
  }
  for (const ItemRef& item : AllItems()) {
    const int first = ItemLine(item);
    if (line >= first && line < first + ItemValueCount(item.kind)) return item;
  }
  return std::nullopt;
}

bool IsParkedWall(const Rect& r) {
  const std::int64_t right = std::int64_t{r.Left} + r.Width;
  const std::int64_t bottom = std::int64_t{r.Top} + r.Height;
  return r.Left >= TForm1::kClientWidth || r.Top >= TForm1::kClientHeight || right <= 0 ||
         bottom <= 0;
}

// ---- Edits
// ----------------------------------------------------------------------------------------

std::pair<std::int32_t, std::int32_t> AllowedMove(const LevelDocument& doc, ItemRef item,
                                                  std::int32_t dx, std::int32_t dy) {
  // A wall may reach into the border or wait parked outside the window; everything else belongs
  // in the playfield. One already outside may come in, but goes no further out.
  if (item.kind == ItemKind::Wall) return {dx, dy};
  const auto b = doc.Bounds(item);
  if (!b) return {dx, dy};
  auto clamp = [](std::int32_t d, std::int64_t from, std::int64_t size, std::int64_t fieldFrom,
                  std::int64_t fieldSize) {
    const std::int64_t low = std::min<std::int64_t>(0, fieldFrom - from);
    const std::int64_t high = std::max<std::int64_t>(0, fieldFrom + fieldSize - (from + size));
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(d, low, high));
  };
  const Rect& field = levels::kPlayfield;
  return {clamp(dx, b->Left, b->Width, field.Left, field.Width),
          clamp(dy, b->Top, b->Height, field.Top, field.Height)};
}

Edit MoveItem(const LevelDocument& doc, ItemRef item, std::int32_t dx, std::int32_t dy) {
  Edit edit{ItemName(item) + " verschieben", {}};
  std::tie(dx, dy) = AllowedMove(doc, item, dx, dy);
  const auto values = doc.Values(item);
  const int line = ItemLine(item);
  for (int i = 0; i < static_cast<int>(values.size()); ++i) {
    // x first; the walls' sizes stay; a patrol's limits go along with its top. A place the
    // loader cannot read is where the picture shows it, at 0, and moves from there.
    const bool isX = i == 0;
    const bool isPlace = i < 2;
    if (!isPlace && (item.kind == ItemKind::Wall || !values[i])) continue;
    edit.writes.push_back({line + i, IntToStr(Add(values[i].value_or(0), isX ? dx : dy))});
  }
  return edit;
}

Edit SetWallBounds(const LevelDocument&, int wall, const Rect& bounds) {
  const int line = LevelWallLine(wall);
  return {ItemName({ItemKind::Wall, wall}) + " ändern",
          {{line, IntToStr(bounds.Left)},
           {line + 1, IntToStr(bounds.Top)},
           {line + 2, IntToStr(bounds.Width)},
           {line + 3, IntToStr(bounds.Height)}}};
}

Edit SetSection(const LevelDocument& doc, LevelSection section, bool on) {
  const LevelSectionLines& s = SectionLines(section);
  Edit edit{SectionName(section) + (on ? " einschalten" : " ausschalten"), {}};
  edit.writes.push_back({s.tagLine, on ? s.tag : ""});
  if (!on) return edit;
  // Values that were kept while the section was off come back, unless they would put it out of
  // sight or the loader could not read them.
  const auto& defaults = Row(section).defaults;
  bool usable = true;
  for (int i = 0; i < s.valueLines; ++i) {
    const auto v = doc.Value(s.firstValueLine + i);
    usable = usable && v && *v > 0 && *v < 800;
  }
  if (!usable) {
    for (int i = 0; i < s.valueLines; ++i) {
      edit.writes.push_back(
          {s.firstValueLine + i, IntToStr(defaults[static_cast<std::size_t>(i)])});
    }
  }
  return edit;
}

std::optional<Edit> TakeWall(const LevelDocument& doc, const Rect& bounds) {
  for (int n = kFirstPlacedWall; n <= kLastPlacedWall; ++n) {
    const auto r = doc.Bounds({ItemKind::Wall, n});
    if (r && IsParkedWall(*r)) {
      Edit edit = SetWallBounds(doc, n, bounds);
      edit.name = ItemName({ItemKind::Wall, n}) + " nehmen";
      return edit;
    }
  }
  return std::nullopt;
}

Edit GiveBackWall(const LevelDocument& doc, int wall) {
  Edit edit = SetWallBounds(doc, wall, kParkedWall);
  edit.name = ItemName({ItemKind::Wall, wall}) + " zurückgeben";
  return edit;
}

Edit SetValue(const LevelDocument&, ItemRef item, int index, std::int32_t value) {
  return {ItemName(item) + " ändern", {{ItemLine(item) + index, IntToStr(value)}}};
}

// ---- The document -----------------------------------------------------------------------------

LevelDocument::LevelDocument() : LevelDocument(FromBytes(TemplateText())) {}

LevelDocument LevelDocument::FromBytes(std::string_view bytes) {
  LevelDocument doc{Raw{}};
  std::size_t start = 0;
  while (start < bytes.size()) {
    std::size_t end = bytes.find_first_of("\r\n", start);
    if (end == std::string_view::npos) {
      doc.lines_.push_back({std::string(bytes.substr(start)), ""});
      break;
    }
    const std::size_t endLength =
        bytes[end] == '\r' && end + 1 < bytes.size() && bytes[end + 1] == '\n' ? 2 : 1;
    doc.lines_.push_back(
        {std::string(bytes.substr(start, end - start)), std::string(bytes.substr(end, endLength))});
    start = end + endLength;
  }
  doc.loader_ = SplitLevelText(bytes);
  return doc;
}

std::optional<LevelDocument> LevelDocument::FromFile(const std::string& path) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) return std::nullopt;
  const auto size = std::filesystem::file_size(path, ec);
  if (ec || size > kMaxOpenBytes) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (in.bad()) return std::nullopt;
  return FromBytes(bytes);
}

std::string LevelDocument::Bytes() const {
  std::string bytes;
  for (const RawLine& l : lines_) bytes += l.text + l.end;
  return bytes;
}

bool LevelDocument::Save(const std::string& path) {
  const std::string temp = path + ".neu";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    const std::string bytes = Bytes();
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out) {
      std::error_code ec;
      std::filesystem::remove(temp, ec);
      return false;
    }
  }
  std::error_code ec;
  std::filesystem::rename(temp, path, ec);
  if (ec) {
    std::filesystem::remove(temp, ec);
    return false;
  }
  savedAt_ = done_;
  return true;
}

std::string LevelDocument::Line(int line) const {
  return line >= 0 && static_cast<std::size_t>(line) < loader_.size() ? loader_[line] : "";
}

std::optional<std::int32_t> LevelDocument::Value(int line) const {
  return TryStrToInt(Line(line));
}

bool LevelDocument::Has(LevelSection section) const {
  const LevelSectionLines& s = SectionLines(section);
  return Line(s.tagLine) == s.tag;
}

bool LevelDocument::Exists(ItemRef item) const {
  const auto section = ItemSection(item.kind);
  return !section || Has(*section);
}

std::vector<std::optional<std::int32_t>> LevelDocument::Values(ItemRef item) const {
  std::vector<std::optional<std::int32_t>> values;
  const int line = ItemLine(item);
  for (int i = 0; i < ItemValueCount(item.kind); ++i) values.push_back(Value(line + i));
  return values;
}

std::optional<Rect> LevelDocument::Bounds(ItemRef item) const {
  // A line the loader cannot read is laid out as 0, in the picture as in the check.
  const auto v = Values(item);
  auto at = [&](std::size_t i) { return v[i].value_or(0); };
  const KindRow& row = Row(item.kind);
  if (row.width > 0) return Rect{at(0), at(1), row.width, row.height};
  return Rect{at(0), at(1), at(2), at(3)};
}

int LevelDocument::WallsLeft() const {
  int left = 0;
  for (int n = kFirstPlacedWall; n <= kLastPlacedWall; ++n) {
    const auto r = Bounds({ItemKind::Wall, n});
    if (r && IsParkedWall(*r)) ++left;
  }
  return left;
}

std::string LevelDocument::DominantEnd() const {
  std::map<std::string, int> counts;
  for (const RawLine& l : lines_) {
    if (!l.end.empty()) ++counts[l.end];
  }
  std::string best = "\n";
  int most = 0;
  for (const auto& [end, count] : counts) {
    if (count > most) best = end, most = count;
  }
  return best;
}

void LevelDocument::Write(int line, const std::string& text) {
  const auto index = static_cast<std::size_t>(line);
  if (index >= lines_.size()) {
    const std::string end = DominantEnd();
    if (!lines_.empty() && lines_.back().end.empty()) lines_.back().end = end;
    lines_.resize(index + 1, RawLine{"", end});
  }
  lines_[index].text = text;
}

const std::string& LevelDocument::RawText(int line) const {
  static const std::string kMissing;
  const auto index = static_cast<std::size_t>(line);
  return line >= 0 && index < lines_.size() ? lines_[index].text : kMissing;
}

bool LevelDocument::Do(const Edit& edit) {
  // A line the file lacks reads as empty: writing it empty changes nothing.
  const bool changes = std::any_of(edit.writes.begin(), edit.writes.end(), [&](const LineWrite& w) {
    return w.line >= 0 && RawText(w.line) != w.text;
  });
  if (!changes) return false;
  history_.resize(done_);
  if (savedAt_ > done_) savedAt_ = std::numeric_limits<std::size_t>::max();
  history_.push_back({edit, {}, 0, {}});
  Apply(history_.back());
  ++done_;
  return true;
}

void LevelDocument::Apply(Done& done) {
  done.linesBefore = lines_.size();
  done.lastEndBefore = lines_.empty() ? "" : lines_.back().end;
  done.before.clear();
  auto keep = [&](std::size_t index) {
    if (index < done.linesBefore) done.before.emplace_back(index, lines_[index]);
  };
  for (const LineWrite& w : done.edit.writes) {
    if (w.line < 0 || RawText(w.line) == w.text) continue;
    keep(static_cast<std::size_t>(w.line));
    Write(w.line, w.text);
  }
  // A lone CR followed by an empty line that ends in LF would read as one CRLF and shift every
  // line after it; such an empty line ends in a CR of its own instead. Only a line an edit wrote
  // or added can be one: a file as read never is.
  for (std::size_t i = 1; i < lines_.size(); ++i) {
    RawLine& line = lines_[i];
    if (lines_[i - 1].end == "\r" && line.text.empty() && line.end.starts_with('\n')) {
      keep(i);
      line.end = "\r";
    }
  }
  loader_ = SplitLevelText(Bytes());
}

void LevelDocument::Undo() {
  if (!CanUndo()) return;
  Done& done = history_[--done_];
  // Back to front, so that a line changed twice ends as it was first.
  for (auto it = done.before.rbegin(); it != done.before.rend(); ++it) {
    lines_[it->first] = it->second;
  }
  lines_.resize(done.linesBefore);
  if (!lines_.empty()) lines_.back().end = done.lastEndBefore;
  loader_ = SplitLevelText(Bytes());
}

void LevelDocument::Redo() {
  if (!CanRedo()) return;
  Apply(history_[done_++]);
}

std::string LevelDocument::UndoName() const {
  return CanUndo() ? history_[done_ - 1].edit.name : "";
}

std::string LevelDocument::RedoName() const {
  return CanRedo() ? history_[done_].edit.name : "";
}

}  // namespace korvalo::levels
