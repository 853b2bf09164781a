// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "dialogs/settings_store.h"
#include "platform/controls.h"

namespace korvalo {

// The high-score view: for every place a name label n1 .. n10 and a points label P1, p2 .. p10,
// filled from the store each time the view is shown. The window around it places and sizes the
// labels; this class decides what they say.
class TForm4 {
 public:
  explicit TForm4(SettingsStore& store);
  TForm4(const TForm4&) = delete;
  TForm4& operator=(const TForm4&) = delete;

  // A label by its name, letter case ignored ("P2" finds p2); null when there is none.
  TLabel* FindComponent(std::string_view name);
  // The labels in their order: n1, P1, n2, p2, ... n10, p10.
  const std::vector<std::unique_ptr<TLabel>>& Labels() const { return labels_; }

  bool Visible() const { return visible_; }
  void SetVisible(bool visible) { visible_ = visible; }

  // Runs each time the view becomes visible: the stored places replace the captions of theirs,
  // missing places keep what they showed before.
  void FormShow();
  // The OK button.
  void BitBtn1Click();

 private:
  void ShowPlace(int place, const std::string& value);

  SettingsStore& store_;
  std::vector<std::unique_ptr<TLabel>> labels_;
  bool visible_ = false;
};

}  // namespace korvalo
