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

#include "game/figures.h"
#include "game/form1.h"
#include "game/form1_layout.h"
#include "platform/str_to_int.h"

namespace korvalo::levels {

namespace {

// A level file the editor opens is read whole; a file far beyond what a level can be is refused.
constexpr std::uintmax_t kMaxOpenBytes = 4 * 1024 * 1024;

struct KindInfo {
  ItemKind kind;
  int first;  // the first number of a numbered item, 0 for a single one
  int last;
  int values;
};
constexpr std::array<KindInfo, 12> kKinds{{
    {ItemKind::Wall, kFirstPlacedWall, kLastPlacedWall, 4},
    {ItemKind::Dot, 1, 22, 2},
    {ItemKind::Player, 0, 0, 2},
    {ItemKind::Trap, 0, 0, 2},
    {ItemKind::Enemy1, 0, 0, 2},
    {ItemKind::Block, 1, 6, 2},
    {ItemKind::Enemy2, 0, 0, 2},
    {ItemKind::Crocodile, 0, 0, 4},
    {ItemKind::ExtraLife, 0, 0, 2},
    {ItemKind::Snake, 0, 0, 4},
    {ItemKind::Pad, 1, 2, 2},
    {ItemKind::Trap2, 0, 0, 2},
}};
constexpr const KindInfo& Info(ItemKind kind) {
  return kKinds[static_cast<std::size_t>(kind)];
}

// The values an optional section is switched on with when its own lines hold none that fit.
struct SectionDefaults {
  LevelSection section;
  std::array<std::int32_t, 4> values;
};
constexpr std::array<SectionDefaults, 6> kSectionDefaults{{
    {LevelSection::Enemy2, {500, 30, 0, 0}},
    {LevelSection::Crocodile, {100, 20, 20, 255}},
    {LevelSection::ExtraLife, {layout::kExtraLife.Left, layout::kExtraLife.Top, 0, 0}},
    {LevelSection::Snake, {450, 290, 20, 290}},
    {LevelSection::Pads,
     {layout::kPad1.Left, layout::kPad1.Top, layout::kPad2.Left, layout::kPad2.Top}},
    {LevelSection::Trap2, {layout::kTrap2.Left, layout::kTrap2.Top, 0, 0}},
}};

// A small level that checks clean: one wall, two rows of dots, the player below, one enemy.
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
  values[kLevelTrapLine] = 700;
  values[kLevelTrapLine + 1] = 820;
  values[kLevelEnemy1Line] = 275;
  values[kLevelEnemy1Line + 1] = 25;
  for (int k = 1; k <= 6; ++k) {
    values[LevelBlockLine(k)] = 700;
    values[LevelBlockLine(k) + 1] = 760;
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

std::string Numbered(const char* prefix, int n) {
  return prefix + std::to_string(n);
}

}  // namespace

// ---- Items
// ----------------------------------------------------------------------------------------

int ItemLine(ItemRef item) {
  switch (item.kind) {
    case ItemKind::Wall:
      return LevelWallLine(item.number);
    case ItemKind::Dot:
      return LevelDotLine(item.number);
    case ItemKind::Player:
      return kLevelPlayerLine;
    case ItemKind::Trap:
      return kLevelTrapLine;
    case ItemKind::Enemy1:
      return kLevelEnemy1Line;
    case ItemKind::Block:
      return LevelBlockLine(item.number);
    case ItemKind::Pad:
      return SectionLines(LevelSection::Pads).firstValueLine + 2 * (item.number - 1);
    default:
      return SectionLines(*ItemSection(item.kind)).firstValueLine;
  }
}

int ItemValueCount(ItemKind kind) {
  return Info(kind).values;
}

std::optional<LevelSection> ItemSection(ItemKind kind) {
  switch (kind) {
    case ItemKind::Enemy2:
      return LevelSection::Enemy2;
    case ItemKind::Crocodile:
      return LevelSection::Crocodile;
    case ItemKind::ExtraLife:
      return LevelSection::ExtraLife;
    case ItemKind::Snake:
      return LevelSection::Snake;
    case ItemKind::Pad:
      return LevelSection::Pads;
    case ItemKind::Trap2:
      return LevelSection::Trap2;
    default:
      return std::nullopt;
  }
}

std::string ItemName(ItemRef item) {
  switch (item.kind) {
    case ItemKind::Wall:
      return Numbered("Shape", item.number);
    case ItemKind::Dot:
      return Numbered("p", item.number);
    case ItemKind::Block:
      return Numbered("blo", item.number);
    case ItemKind::Pad:
      return Numbered("Teleporter ", item.number);
    case ItemKind::Player:
      return "Spieler";
    case ItemKind::Trap:
      return "Falle";
    case ItemKind::Enemy1:
      return "Gegner 1";
    case ItemKind::Enemy2:
      return "Gegner 2";
    case ItemKind::Crocodile:
      return "Krokodil";
    case ItemKind::ExtraLife:
      return "Extraleben";
    case ItemKind::Snake:
      return "Schlange";
    case ItemKind::Trap2:
      return "Falle 2";
  }
  return {};
}

std::string SectionName(LevelSection section) {
  constexpr std::array<const char*, 6> kNames = {"Zweiter Gegner", "Krokodil",   "Extraleben",
                                                 "Schlange",       "Teleporter", "Zweite Falle"};
  return kNames[static_cast<std::size_t>(section)];
}

std::vector<ItemRef> AllItems() {
  std::vector<ItemRef> items;
  for (const KindInfo& k : kKinds) {
    for (int n = k.first; n <= k.last; ++n) items.push_back({k.kind, n});
  }
  return items;
}

std::optional<ItemRef> ItemOfLine(int line) {
  for (const LevelSectionLines& s : kLevelSections) {
    if (s.tagLine != line) continue;
    for (const KindInfo& k : kKinds) {
      if (ItemSection(k.kind) && SectionLines(*ItemSection(k.kind)).tagLine == line) {
        return ItemRef{k.kind, k.first};
      }
    }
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

Edit MoveItem(const LevelDocument& doc, ItemRef item, std::int32_t dx, std::int32_t dy) {
  Edit edit{ItemName(item) + " verschieben", {}};
  const auto values = doc.Values(item);
  const int line = ItemLine(item);
  for (int i = 0; i < static_cast<int>(values.size()); ++i) {
    if (!values[i]) continue;
    // x first; the walls' sizes stay; a patrol's limits go along with its top.
    const bool isX = i == 0;
    const bool isSize = item.kind == ItemKind::Wall && i >= 2;
    if (isSize) continue;
    edit.writes.push_back({line + i, IntToStr(Add(*values[i], isX ? dx : dy))});
  }
  return edit;
}

Edit SetWallBounds(const LevelDocument&, int wall, const Rect& bounds) {
  const int line = LevelWallLine(wall);
  return {Numbered("Shape", wall) + " ändern",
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
  const auto& defaults = kSectionDefaults[static_cast<std::size_t>(section)].values;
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
      edit.name = Numbered("Shape", n) + " nehmen";
      return edit;
    }
  }
  return std::nullopt;
}

Edit GiveBackWall(const LevelDocument& doc, int wall) {
  Edit edit = SetWallBounds(doc, wall, kParkedWall);
  edit.name = Numbered("Shape", wall) + " zurückgeben";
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
  const auto v = Values(item);
  if (!v[0] || !v[1]) return std::nullopt;
  const std::int32_t x = *v[0];
  const std::int32_t y = *v[1];
  switch (item.kind) {
    case ItemKind::Wall:
      if (!v[2] || !v[3]) return std::nullopt;
      return Rect{x, y, *v[2], *v[3]};
    case ItemKind::Dot:
      return Rect{x, y, layout::kDot.Width, layout::kDot.Height};
    case ItemKind::Trap:
      return Rect{x, y, layout::kTrap.Width, layout::kTrap.Height};
    case ItemKind::Trap2:
      return Rect{x, y, layout::kTrap2.Width, layout::kTrap2.Height};
    case ItemKind::Block:
      return Rect{x, y, layout::kBlocks[0].Width, layout::kBlocks[0].Height};
    case ItemKind::ExtraLife:
      return Rect{x, y, layout::kExtraLife.Width, layout::kExtraLife.Height};
    case ItemKind::Pad:
      return Rect{x, y, layout::kPad1.Width, layout::kPad1.Height};
    case ItemKind::Crocodile:
      return Rect{x, y, kCrocWidth, kCrocHeight};
    case ItemKind::Snake:
      return Rect{x, y, kSnakeWidth, kSnakeHeight};
    default:
      return FigureSquare(x, y);
  }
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
