// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "web/web_page_numbers.h"

#include "web/page_calls.h"

#include <cstdint>
#include <string>
#include <vector>

#include "dialogs/cheat_console.h"
#include "dialogs/final_result.h"
#include "dialogs/high_score_layout.h"
#include "platform/key_codes.h"
#include "platform/menu.h"
#include "platform/rect.h"

namespace korvalo {

namespace {

// Builds one JSON object by joining strings from constants compiled into the game, and hands it to
// the page. Small writers for numbers, sizes, rectangles and lists serve one function per section,
// and PageNumbersJson puts the sections under their keys. Many entries are arrays whose meaning
// lies in their position, so reordering elements here changes what the page reads.
std::string Number(int n) {
  return std::to_string(n);
}

// A JSON array of the items, each as `item` writes it.
template <typename Range, typename Item>
std::string List(const Range& items, Item item) {
  // A length above 1 means an item already follows the bracket, so the comma goes only between
  // items. This relies on no item writing empty text. Items 3 and 5 give [3,5], an empty range
  // gives [].
  std::string out = "[";
  for (const auto& each : items) {
    if (out.size() > 1) out += ',';
    out += item(each);
  }
  return out + ']';
}

// The last two numbers are width and height, not the right and bottom edges: Left 8, Top 16, Width
// 100, Height 20 become [8,16,100,20].
std::string Bounds(const Rect& r) {
  return "[" + Number(r.Left) + "," + Number(r.Top) + "," + Number(r.Width) + "," +
         Number(r.Height) + "]";
}

std::string Size(int width, int height) {
  return "[" + Number(width) + "," + Number(height) + "]";
}

// The texts here are the layout's own: plain letters, nothing to escape.
std::string Text(const char* text) {
  return std::string("\"") + text + "\"";
}

std::string Keys() {
  return "{\"game\":" + List(kGameKeys, [](std::uint16_t key) { return Number(key); }) +
         ",\"fullScreen\":" + Number(VK_F11) + ",\"pause\":" + Number(VK_P) + ",\"steps\":" +
         List(kStepKeys,
              [](const StepKey& k) {
                return "[" + Number(k.key) + "," + Number(k.dx) + "," + Number(k.dy) + "]";
              }) +
         "}";
}

std::string MenuKinds() {
  std::string out = "{";
  for (const MenuItemKindName& kind : kMenuItemKinds) {
    if (out.size() > 1) out += ',';
    out += Text(kind.name) + ":" + Number(kind.kind);
  }
  return out + "}";
}

std::string CheatConsole() {
  return "{\"client\":" + Size(TForm2::kClientWidth, TForm2::kClientHeight) +
         ",\"edit\":" + Bounds(TForm2::kEdit1Bounds) +
         ",\"confirm\":" + Bounds(TForm2::kButton2Bounds) +
         ",\"leave\":" + Bounds(TForm2::kButton1Bounds) + "}";
}

std::string FinalResult() {
  return "{\"client\":" + Size(TForm3::kClientWidth, TForm3::kClientHeight) + "}";
}

std::string HighScoreView() {
  namespace view = high_score_layout;
  // The rules in the order they are laid: the heading's, the columns', the rows'.
  std::vector<Rect> rules{view::kHeadingRule};
  // The list carries no mark of which rule is which, so position alone tells a column's rule from
  // a row's.
  rules.insert(rules.end(), view::kColumnRules.begin(), view::kColumnRules.end());
  for (int top : view::kRowRuleTops) rules.push_back(view::RowRule(top));
  std::vector<Rect> numbers;
  // Places count from 1, so the bound is inclusive: three tops give places 1, 2 and 3.
  for (int place = 1; place <= static_cast<int>(view::kPlaceNumberTops.size()); ++place) {
    numbers.push_back(view::PlaceNumberBounds(place));
  }
  return "{\"client\":" + Size(view::kClientWidth, view::kClientHeight) +
         ",\"panel\":" + Bounds(view::kPanel) + ",\"ok\":" + Bounds(view::kOkButton) +
         ",\"headings\":" +
         List(view::kHeadings,
              [](const view::Heading& h) {
                return "[" + Number(h.left) + "," + Number(h.top) + "," + Text(h.text) + "]";
              }) +
         ",\"rules\":" + List(rules, Bounds) + ",\"numbers\":" + List(numbers, Bounds) +
         ",\"rowTops\":" + List(view::kRowTops, Number) +
         ",\"nameLeft\":" + Number(view::kNameLeft) +
         ",\"pointsRight\":" + Number(view::kPointsRight) + "}";
}

}  // namespace

std::string PageNumbersJson() {
  return "{\"keys\":" + Keys() + ",\"menuKinds\":" + MenuKinds() +
         ",\"console\":" + CheatConsole() + ",\"final\":" + FinalResult() +
         ",\"scores\":" + HighScoreView() + "}";
}

void TellPageNumbers() {
  // The string is a temporary that lives until this statement ends, so the pointer holds only
  // during the call.
  kvl_tell_page(PageNumbersJson().c_str());
}

}  // namespace korvalo
