// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "levels/load_stops.h"

#include <algorithm>

#include "game/level_file.h"
#include "platform/str_to_int.h"

namespace korvalo::levels {

namespace {

bool IsOwnTag(const std::vector<std::string>& lines, std::size_t line) {
  for (const LevelSectionLines& s : kLevelSections) {
    if (static_cast<std::size_t>(s.tagLine) == line) return lines[line] == s.tag;
  }
  return false;
}

}  // namespace

std::vector<LoadStop> FindLoadStops(TForm1& form, const std::vector<std::string>& lines) {
  // Every line that is not an integer, bar the tags where they switch their part on, reads as 0
  // here, so the loader runs to its end and notes each line it takes as a value. Which lines
  // those are, and in which order, stays the loader's business; they hang on the tags alone,
  // which are left as they are, so the bad lines among them, in that order, are the stops.
  std::vector<std::string> zeroed = lines;
  zeroed.resize(std::max(zeroed.size(), kLevelFileMaxLines));
  std::vector<bool> notInteger(zeroed.size());
  for (std::size_t i = 0; i < zeroed.size(); ++i) {
    if (TryStrToInt(zeroed[i]) || IsOwnTag(zeroed, i)) continue;
    notInteger[i] = true;
    zeroed[i] = "0";
  }

  std::vector<std::size_t> reads;
  form.Memo1.Replace(std::move(zeroed));
  form.Memo1.NoteValueReads(&reads);
  form.LayOutLevel();
  form.Memo1.NoteValueReads(nullptr);

  std::vector<LoadStop> stops;
  for (const std::size_t line : reads) {
    if (!notInteger[line]) continue;
    notInteger[line] = false;  // reported once, where the loader first reads it
    const std::string text = line < lines.size() ? lines[line] : std::string();
    stops.push_back({static_cast<int>(line), text, NotAnIntegerMessage(text)});
  }
  return stops;
}

}  // namespace korvalo::levels
