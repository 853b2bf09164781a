// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "dialogs/headless_form.h"
#include "levels/level_document.h"
#include "levels/player_reach.h"
#include "paint/pixel_canvas.h"
#include "web_editor/solution_playback.h"

namespace korvalo::web_editor {

// The level being edited in the page, and what the page shows of it after every change: the
// picture, the live check's findings and the reachable places. The page names an item by its
// place in levels::AllItems(), a section by its place in LevelSection.
class EditorSession {
 public:
  EditorSession();

  void New();
  void Open(std::string_view bytes);
  // The level a link or code carries; its fault in German, the level untouched, when it has none.
  std::optional<std::string> OpenLink(std::string_view text);

  void Move(int item, std::int32_t dx, std::int32_t dy);
  void SetWall(int item, const Rect& bounds);
  void SetSection(int section, bool on);
  // The wall taken into play, if one was left.
  std::optional<int> TakeWall();
  // Parks a wall or switches an optional item's part off; an item every level has stays, and
  // what the page tells its player about that is given.
  std::optional<std::string> Delete(int item);
  void Undo();
  void Redo();
  // The bytes to save; from now on the level counts as saved.
  std::string Save();

  // The picture of the level as a drag would leave it, while the drag goes on: nothing changes
  // until it ends. EndPreview paints the level as it is again.
  void PreviewMove(int item, std::int32_t dx, std::int32_t dy);
  void PreviewWall(int item, const Rect& bounds);
  // The level's own picture again, after a drag's preview or a solution's playback.
  void PaintAsItIs();

  // Plays a key script (as a search found it) on the level as it stands, into the picture a
  // tick at a time; false when the keys cannot be read. An edit ends the playback.
  bool PlaySolution(std::string_view keys);
  // The next tick; false once the playback has ended.
  bool StepSolution();

  // The move an item may make by (dx, dy), for a drag the page draws before it is done.
  std::pair<std::int32_t, std::int32_t> AllowedMove(int item, std::int32_t dx,
                                                    std::int32_t dy) const;

  std::string Bytes() const { return doc_.Bytes(); }
  // The level as it stands written to a file of the page's memory, for what reads a level file.
  const char* WriteLevel(const char* path) const;
  std::string LinkCode() const;
  // Everything the page lays out, as one JSON object.
  std::string StateJson() const;
  const std::vector<std::uint8_t>& Picture() const { return picture_; }
  // The reachable places as x, y pairs, once the level loads.
  const std::vector<std::int32_t>& Reach() const { return reach_; }

 private:
  struct Problem {
    bool fault;
    int line;  // counted from 0; -1 for the level as a whole
    int item;  // its place in AllItems(), -1 for none
    std::string text;
    bool lostDot;  // a dot the player can never eat: the level cannot be won
  };

  void Apply(const levels::Edit& edit);
  void Refresh();
  void Preview(const levels::Edit& edit);
  void Paint(const std::vector<std::string>& lines);
  std::optional<levels::ItemRef> ItemAt(int index) const;
  int IndexOf(std::optional<levels::ItemRef> item) const;  // -1 for none

  levels::LevelDocument doc_;
  PixelCanvas canvas_;
  HeadlessForm headless_{canvas_};
  std::vector<levels::ItemRef> items_;
  std::vector<Problem> problems_;
  bool loads_ = false;
  std::vector<std::int32_t> reach_;
  std::vector<std::uint8_t> picture_;
  std::unique_ptr<SolutionPlayback> playback_;
};

}  // namespace korvalo::web_editor
