// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "dialogs/high_score_view.h"

#include <algorithm>
#include <cctype>

#include "dialogs/text_after_last.h"
#include "platform/ascii_case.h"

namespace korvalo {

namespace {

constexpr const char* kNobody = "Niemand";
constexpr const char* kNoPoints = "0";
constexpr char kSeparator = '}';

// The first points label is spelled with a capital P in the layout, the others with a small one.
std::string PointsLabelName(int place) {
  return (place == 1 ? "P" : "p") + std::to_string(place);
}

}  // namespace

TForm4::TForm4(SettingsStore& store) : store_(store) {
  for (int place = 1; place <= kHighScorePlaces; ++place) {
    // The window places and sizes them; the points are right-aligned and transparent.
    labels_.push_back(std::make_unique<TLabel>("n" + std::to_string(place), Rect{}, kNobody,
                                               kWindowFont, false, clBtnFace));
    labels_.push_back(std::make_unique<TLabel>(PointsLabelName(place), Rect{}, kNoPoints,
                                               kWindowFont, true, clBtnFace));
  }
}

TLabel* TForm4::FindComponent(std::string_view name) {
  for (const auto& label : labels_) {
    if (EqualsIgnoringAsciiCase(label->Name(), name)) return label.get();
  }
  return nullptr;
}

void TForm4::FormShow() {
  store_.OpenKey(kHighScoreKey);
  for (int place = 1; place <= kHighScorePlaces; ++place) {
    const std::string name = std::to_string(place);
    if (!store_.ValueExists(name)) continue;
    // A value of another type ends the filling here; the places before it are shown.
    ShowPlace(place, store_.ReadString(name));
  }
}

// The name is what stands before the first separator, the points what follows the last one, so
// a name holding the separator shows only its first part. Nothing is converted here: a points
// text that is no number shows as it is.
void TForm4::ShowPlace(int place, const std::string& value) {
  FindComponent("P" + std::to_string(place))->SetCaption(TextAfterLast(value, kSeparator));
  FindComponent("n" + std::to_string(place))->SetCaption(value.substr(0, value.find(kSeparator)));
}

void TForm4::BitBtn1Click() {
  visible_ = false;
}

}  // namespace korvalo
