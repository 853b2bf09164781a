// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "web/web_menu.h"

#include "web/page_calls.h"

#include "game/dispatch.h"
#include "platform/menu.h"

namespace korvalo {

WebMenu::WebMenu(const TMenuItem& mainMenu, Host& host) : mainMenu_(mainMenu), host_(host) {}

void WebMenu::Build() {
  // The page's bar still holds the menus of the game before this one, whose items are gone.
  kvl_menu_clear();
  items_.clear();
  for (const TMenuItem* top : mainMenu_.Items()) Add(*top, -1);
  Sync();
}

void WebMenu::Add(const TMenuItem& item, int parent) {
  const int number = static_cast<int>(items_.size());
  items_.push_back(&item);
  kvl_menu_add(number, parent, item.Caption().c_str(), KindOf(item));
  for (const TMenuItem* child : item.Items()) Add(*child, number);
}

void WebMenu::Sync() const {
  for (std::size_t n = 0; n < items_.size(); ++n) {
    kvl_menu_state(static_cast<int>(n), items_[n]->Visible() ? 1 : 0, items_[n]->Checked() ? 1 : 0);
  }
}

void WebMenu::Click(int number) const {
  if (number < 0 || number >= static_cast<int>(items_.size())) return;
  const TMenuItem* item = items_[static_cast<std::size_t>(number)];
  Dispatch(host_, [item] { item->Click(); });
  Sync();
}

}  // namespace korvalo
