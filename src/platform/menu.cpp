// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/menu.h"

namespace korvalo {

// Links menu items into a tree, keeps radio groups exclusive and derives the bits an item is drawn
// by.
void TMenuItem::SetChecked(bool checked) {
  options_.checked = checked;
  if (!checked || !options_.radioItem || parent_ == nullptr) return;
  for (TMenuItem* sibling : parent_->items_) {
    if (sibling != this && sibling->options_.radioItem &&
        sibling->options_.groupIndex == options_.groupIndex) {
      sibling->options_.checked = false;
    }
  }
}

// Only the address is kept, so the child must outlive its use here.
void TMenuItem::Add(TMenuItem& child) {
  child.parent_ = this;
  items_.push_back(&child);
}

int KindOf(const TMenuItem& item) {
  if (item.IsSeparator()) return kMenuSeparator;
  if (!item.Items().empty()) return kMenuSubmenu;
  int kind = 0;
  // A plain item is checkable only while checked; a radio item always gives 2 | 4 = 6.
  if (item.Checked() || item.RadioItem()) kind |= kMenuCheckable;
  if (item.RadioItem()) kind |= kMenuRadio;
  if (item.IsDefault()) kind |= kMenuDefault;
  return kind;
}

}  // namespace korvalo
