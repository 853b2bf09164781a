// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace korvalo {

// An item of the main window's menu. Radio items of one group exclude each other: checking one
// unchecks the others of its group among its siblings.
struct MenuItemOptions {
  bool checked = false;
  bool visible = true;
  bool radioItem = false;
  int groupIndex = 0;
  bool isDefault = false;  // shown in bold
};

class TMenuItem {
 public:
  using Options = MenuItemOptions;

  TMenuItem(std::string name, std::string caption, Options options = {})
      : name_(std::move(name)), caption_(std::move(caption)), options_(options) {}
  TMenuItem(const TMenuItem&) = delete;
  TMenuItem& operator=(const TMenuItem&) = delete;

  const std::string& Name() const { return name_; }
  const std::string& Caption() const { return caption_; }
  bool IsSeparator() const { return caption_ == "-"; }
  bool Checked() const { return options_.checked; }
  bool Visible() const { return options_.visible; }
  bool RadioItem() const { return options_.radioItem; }
  bool IsDefault() const { return options_.isDefault; }

  void SetChecked(bool checked);
  void SetVisible(bool visible) { options_.visible = visible; }

  void Add(TMenuItem& child);
  const std::vector<TMenuItem*>& Items() const { return items_; }

  // The command; an item without one opens its submenu.
  std::function<void()> OnClick;
  void Click() const {
    if (OnClick) OnClick();
  }

 private:
  std::string name_;
  std::string caption_;
  Options options_;
  TMenuItem* parent_ = nullptr;
  std::vector<TMenuItem*> items_;
};

// What kind of entry an item is, as a menu bar that the game describes draws it: one bit for each
// way it looks, told with the bit's name to whoever draws it.
enum MenuItemKind : int {
  kMenuSeparator = 1,
  kMenuCheckable = 2,  // a check mark beside it when checked
  kMenuRadio = 4,      // a dot instead, one of its group
  kMenuDefault = 8,    // shown in bold
  kMenuSubmenu = 16,
};

struct MenuItemKindName {
  MenuItemKind kind;
  const char* name;
};

constexpr std::array<MenuItemKindName, 5> kMenuItemKinds{{
    {kMenuSeparator, "separator"},
    {kMenuCheckable, "checkable"},
    {kMenuRadio, "radio"},
    {kMenuDefault, "isDefault"},
    {kMenuSubmenu, "submenu"},
}};

// The kind bits of an item: items that carry a check in the layout keep one; radio items show as
// a group.
int KindOf(const TMenuItem& item);

}  // namespace korvalo
