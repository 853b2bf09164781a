// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The level document over any bytes: what it reads it writes back byte for byte, it sees the
// lines as the game's loader does, an edit reads back as written, and its undo gives the bytes
// that were read.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "game/level_file.h"
#include "levels/level_document.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace korvalo::levels;
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  LevelDocument doc = LevelDocument::FromBytes(bytes);
  if (doc.Bytes() != bytes) std::abort();
  if (doc.LoaderLines() != korvalo::SplitLevelText(bytes)) std::abort();

  // One edit chosen by the first byte: a dot moved, a wall set, a section switched.
  const int pick = size > 0 ? data[0] : 0;
  Edit edit;
  switch (pick % 3) {
    case 0:
      edit = MoveItem(doc, {ItemKind::Dot, 1 + pick % 22}, 7, -1);
      break;
    case 1:
      edit = SetWallBounds(doc, 5 + pick % 26, {pick, 17, 30, 9});
      break;
    default:
      edit = SetSection(doc, static_cast<korvalo::LevelSection>(pick % 6), pick % 2 == 0);
      break;
  }
  if (!doc.Do(edit)) return 0;
  const bool cutShort = bytes.find('\0') != std::string::npos || size > korvalo::kLevelFileMaxBytes;
  const LevelDocument again = LevelDocument::FromBytes(doc.Bytes());
  for (const LineWrite& w : edit.writes) {
    if (!cutShort && again.Line(w.line) != w.text) std::abort();
  }
  doc.Undo();
  if (doc.Bytes() != bytes) std::abort();
  return 0;
}
