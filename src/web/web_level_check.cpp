// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "web/web_level_check.h"

#include <utility>

#include "dialogs/headless_form.h"
#include "game/dispatch.h"

namespace korvalo {

namespace {

// Nobody at the screen, but every box noted with its kind.
class BoxNotes : public QuietHost {
 public:
  std::vector<GameBox> boxes;

  void ShowMessage(const std::string& text) override { boxes.push_back({false, text}); }
  void ShowError(const std::string& text) override { boxes.push_back({true, text}); }
};

}  // namespace

std::vector<GameBox> BoxesOfLevel(const std::string& path) {
  HeadlessGame<BoxNotes> game({"T", path});
  game.form.FormCreate();
  Dispatch(game.host, [&game] { game.form.FormShow(); });
  return std::move(game.host.boxes);
}

void ShowBoxes(Host& host, const std::vector<GameBox>& boxes) {
  for (const GameBox& box : boxes) {
    if (box.error) {
      host.ShowError(box.text);
    } else {
      host.ShowMessage(box.text);
    }
  }
}

}  // namespace korvalo
