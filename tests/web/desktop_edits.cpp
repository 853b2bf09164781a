// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The desktop editor's side of the editor page's tests: makes edits on the desktop's level
// document and writes the bytes it would save, so the page's download can be held against them.
//
//   desktop_edits LEVEL|new EDIT ...
//
// An item is named as the editor names it ("Punkt 3", "Wand 5", "Spieler"), a part as its
// button does ("Krokodil"). The edits:
//   move ITEM DX DY        drag or arrow keys
//   wall ITEM L T W H      a wall's handles
//   take                   "Wand nehmen"
//   delete ITEM            "Löschen"
//   section PART on|off    a part's button
//   undo | redo
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "levels/level_document.h"

namespace {

using namespace korvalo;
using namespace korvalo::levels;

[[noreturn]] void Usage(const char* why) {
  std::fprintf(stderr, "desktop_edits: %s\n", why);
  std::exit(2);
}

ItemRef Item(const std::string& name) {
  for (const ItemRef& item : AllItems()) {
    if (ItemName(item) == name) return item;
  }
  Usage(("no item " + name).c_str());
}

LevelSection Part(const std::string& name) {
  for (std::size_t i = 0; i < kLevelSections.size(); ++i) {
    if (SectionName(static_cast<LevelSection>(i)) == name) return static_cast<LevelSection>(i);
  }
  Usage(("no part " + name).c_str());
}

// The same choice the editor's "Löschen" makes.
Edit Delete(const LevelDocument& doc, ItemRef item) {
  if (item.kind == ItemKind::Wall) return GiveBackWall(doc, item.number);
  if (const auto section = ItemSection(item.kind)) return SetSection(doc, *section, false);
  Usage("an item every level has cannot be deleted");
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) Usage("usage: desktop_edits LEVEL|new EDIT ...");
  const std::vector<std::string> args(argv + 1, argv + argc);
  std::optional<LevelDocument> doc =
      args[0] == "new" ? LevelDocument() : LevelDocument::FromFile(args[0]);
  if (!doc) Usage("the level cannot be read");
  auto number = [&](std::size_t i) {
    if (i >= args.size()) Usage("an edit lacks a number");
    return std::atoi(args[i].c_str());
  };
  for (std::size_t i = 1; i < args.size();) {
    const std::string& what = args[i];
    if (what == "move") {
      doc->Do(MoveItem(*doc, Item(args.at(i + 1)), number(i + 2), number(i + 3)));
      i += 4;
    } else if (what == "wall") {
      const Rect bounds{number(i + 2), number(i + 3), number(i + 4), number(i + 5)};
      doc->Do(SetWallBounds(*doc, Item(args.at(i + 1)).number, bounds));
      i += 6;
    } else if (what == "take") {
      if (const auto edit = TakeWall(*doc)) doc->Do(*edit);
      i += 1;
    } else if (what == "delete") {
      doc->Do(Delete(*doc, Item(args.at(i + 1))));
      i += 2;
    } else if (what == "section") {
      doc->Do(SetSection(*doc, Part(args.at(i + 1)), args.at(i + 2) == "on"));
      i += 3;
    } else if (what == "undo") {
      doc->Undo();
      i += 1;
    } else if (what == "redo") {
      doc->Redo();
      i += 1;
    } else {
      Usage(("no edit " + what).c_str());
    }
  }
  const std::string bytes = doc->Bytes();
  std::fwrite(bytes.data(), 1, bytes.size(), stdout);
  return 0;
}
