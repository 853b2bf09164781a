// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <vector>

namespace korvalo {

class Host;
class TMenuItem;

// The game's menus (Datei, Optionen) in the page's menu bar: every item is told to the page once,
// by its number, with its caption and kind; the page asks for the checks and the hidden items
// each time a menu opens, and sends back the number of the item chosen.
class WebMenu {
 public:
  WebMenu(const TMenuItem& mainMenu, Host& host);

  // Tells the page every item, in place of those of an earlier game.
  void Build();
  // Tells the page which items show and which carry a check now.
  void Sync() const;
  // The item with this number was chosen; the menu follows the game's state afterwards.
  void Click(int number) const;

 private:
  void Add(const TMenuItem& item, int parent);

  const TMenuItem& mainMenu_;
  Host& host_;
  std::vector<const TMenuItem*> items_;
};

}  // namespace korvalo
