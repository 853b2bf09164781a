// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/level_file.h"
#include "platform/rect.h"

namespace korvalo::levels {

// ---- The items of a level ----------------------------------------------------------------------

// Every thing a level file places. The first five and the blocks are in every level; the rest
// belong to an optional section and exist only while it is on.
enum class ItemKind {
  Wall,       // Shape5 .. Shape30: left, top, width, height
  Dot,        // p1 .. p22
  Player,     // the player's start
  Trap,       // tf
  Enemy1,     // the first enemy's start
  Block,      // blo1 .. blo6
  Enemy2,     // the second enemy's start
  Crocodile,  // left, top, the top it jumps back to, the top at which it jumps back
  ExtraLife,  // the pickup l
  Snake,      // left, top, the top above which it jumps back, the top it jumps back to
  Pad,        // Image1 (1) and Image2 (2)
  Trap2,      // tf2
};

// Small things lie over large ones: a pointer over several items takes the first kind of this
// order that it is over.
inline constexpr std::array<ItemKind, 12> kPickOrder = {
    ItemKind::Dot,       ItemKind::Player, ItemKind::Enemy1,    ItemKind::Enemy2,
    ItemKind::ExtraLife, ItemKind::Pad,    ItemKind::Trap,      ItemKind::Trap2,
    ItemKind::Block,     ItemKind::Snake,  ItemKind::Crocodile, ItemKind::Wall,
};

struct ItemRef {
  ItemKind kind = ItemKind::Player;
  int number = 0;  // the wall, dot, block or pad number; 0 for the single items
  friend bool operator==(const ItemRef&, const ItemRef&) = default;
};

// The first of the item's value lines, counted from 0, and how many it has.
int ItemLine(ItemRef item);
int ItemValueCount(ItemKind kind);
// The section that switches the item on, if it has one.
std::optional<LevelSection> ItemSection(ItemKind kind);
// Its name in the editor: "Wand 3", "Punkt 12", "Falle", "Teleporter 2", "Spieler".
std::string ItemName(ItemRef item);
// Its name in the game's window and in `kvl`'s words: "Shape7", "p12", "tf", "Image2"; empty for
// an item the window has no component of its own for (a start position, a patrol).
std::string ItemFileName(ItemRef item);
// Its values with what each one is: "x 100, y 20, Weg 20 … 255"; "?" for a value not readable.
std::string DescribeValues(ItemRef item, const std::vector<std::optional<std::int32_t>>& values);
// The optional section's name in the editor: "Krokodil", "Teleporter"; and what its button does.
std::string SectionName(LevelSection section);
std::string SectionTip(LevelSection section);
// Every item of a level, in the order of the file's line map.
std::vector<ItemRef> AllItems();
// The item a line of the file belongs to, with tag lines counted to their section's first item.
std::optional<ItemRef> ItemOfLine(int line);

// The placed walls not in use wait outside the window, where the shipped levels keep them.
constexpr Rect kParkedWall{700, 700, 10, 10};
bool IsParkedWall(const Rect& r);

// ---- One edit ---------------------------------------------------------------------------------

// A new text for one line of the file.
struct LineWrite {
  int line;
  std::string text;
};

// A small command: what it is called in the undo menu and the lines it writes.
struct Edit {
  std::string name;
  std::vector<LineWrite> writes;
};

class LevelDocument;

// How far the item moves when asked to move by (dx, dy): an item that belongs in the playfield
// stops at its edge.
std::pair<std::int32_t, std::int32_t> AllowedMove(const LevelDocument& doc, ItemRef item,
                                                  std::int32_t dx, std::int32_t dy);
// Moves an item by (dx, dy) as far as AllowedMove lets it; a crocodile or snake takes its limits
// along.
Edit MoveItem(const LevelDocument& doc, ItemRef item, std::int32_t dx, std::int32_t dy);
// Places a wall anew: left, top, width and height.
Edit SetWallBounds(const LevelDocument& doc, int wall, const Rect& bounds);
// Switches an optional section on (with values that make sense where none are readable) or off.
Edit SetSection(const LevelDocument& doc, LevelSection section, bool on);
// Where a wall taken into play appears, to be dragged into place.
inline constexpr Rect kNewWall{260, 150, 60, 17};
// Takes the first parked wall into play at `bounds`; nothing to do when all 26 are in use.
std::optional<Edit> TakeWall(const LevelDocument& doc, const Rect& bounds = kNewWall);
// Parks a wall outside the window again.
Edit GiveBackWall(const LevelDocument& doc, int wall);
// Sets one value of an item (a crocodile's or snake's limit, say).
Edit SetValue(const LevelDocument& doc, ItemRef item, int index, std::int32_t value);

// ---- The document -------------------------------------------------------------------------------

// A level file held as its own lines: each keeps its exact bytes and its own line end, so that
// what is saved without an edit is the file that was opened, byte for byte, and an edit changes
// only the lines of the values it sets. An edit past the end of a short file adds the lines up to
// it with the line end the file uses most.
class LevelDocument {
 public:
  LevelDocument();  // the template of a new level
  static LevelDocument FromBytes(std::string_view bytes);
  // Nothing when the file cannot be read.
  static std::optional<LevelDocument> FromFile(const std::string& path);

  std::string Bytes() const;
  // Writes the bytes to `path` (a new file renamed over the old one); false when that fails.
  bool Save(const std::string& path);

  // The file's lines as the game's loader sees them.
  const std::vector<std::string>& LoaderLines() const { return loader_; }
  // One line as the loader sees it; empty past the end.
  std::string Line(int line) const;
  // The line read as the loader reads a value; nothing when the loader would stop on it.
  std::optional<std::int32_t> Value(int line) const;
  bool Has(LevelSection section) const;

  // Whether the item is in the level (its section on), and its values, each nothing where the
  // line is not a number.
  bool Exists(ItemRef item) const;
  std::vector<std::optional<std::int32_t>> Values(ItemRef item) const;
  // Where the item is drawn: its left and top with its size in the game, a line that cannot be
  // read taken as 0, as the picture lays it out.
  std::optional<Rect> Bounds(ItemRef item) const;
  // Placed walls in play (not parked), and how many are left to take.
  int WallsLeft() const;

  // Carries out an edit, which can then be undone. An edit that changes no line is dropped.
  bool Do(const Edit& edit);
  bool CanUndo() const { return done_ > 0; }
  bool CanRedo() const { return done_ < history_.size(); }
  std::string UndoName() const;
  std::string RedoName() const;
  void Undo();
  void Redo();
  // Whether the lines differ from those last saved or opened.
  bool Modified() const { return done_ != savedAt_; }

 private:
  struct RawLine {
    std::string text;
    std::string end;  // "\n", "\r\n", "\r" or "" for a last line without one
  };
  // What an edit changed, to put it back.
  struct Done {
    Edit edit;
    std::vector<std::pair<std::size_t, RawLine>> before;  // the lines it changed, as they were
    std::size_t linesBefore;
    std::string lastEndBefore;
  };

  struct Raw {};
  explicit LevelDocument(Raw) {}

  const std::string& RawText(int line) const;
  void Write(int line, const std::string& text);
  void Apply(Done& done);
  std::string DominantEnd() const;

  std::vector<RawLine> lines_;
  std::vector<std::string> loader_;  // the same lines as the game's loader splits them
  std::vector<Done> history_;
  std::size_t done_ = 0;
  std::size_t savedAt_ = 0;  // SIZE_MAX once the saved state can no longer be reached
};

}  // namespace korvalo::levels
