// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Which controls a repaint of an area paints, the rule both surfaces repaint by: the visible
// controls that reach into the area, from the topmost wall that covers it all on.
#include <gtest/gtest.h>

#include <climits>
#include <deque>
#include <string>
#include <vector>

#include "paint/controls_in_area.h"

namespace korvalo {
namespace {

// A shape to lay on the window: a wall (a plain rectangle) unless said otherwise.
struct Shape {
  const char* name;
  Rect bounds;
  ShapeFigure figure = ShapeFigure::Rectangle;
  bool visible = true;
};

constexpr ShapeFigure kRound = ShapeFigure::Ellipse;

std::string Names(const ControlsInArea& found) {
  std::string names;
  for (const TControl* c : found.controls) names += (names.empty() ? "" : " ") + c->Name();
  return names;
}

TEST(ControlsInArea, AreThoseReachingInFromTheTopmostWallCoveringItAll) {
  const Area area{100, 100, 120, 110};
  struct Case {
    const char* what;
    std::vector<Shape> controls;  // in painting order
    std::string painted;
    bool covered;
  };
  std::vector<Case> cases;
  cases.push_back({"one pixel into each edge",
                   {{"left", {80, 100, 21, 5}},
                    {"right", {119, 100, 5, 5}},
                    {"top", {100, 90, 5, 11}},
                    {"bottom", {100, 109, 5, 5}}},
                   "left right top bottom",
                   false});
  cases.push_back({"edge to edge outside, empty, hidden",
                   {{"beside", {80, 100, 20, 5}},
                    {"below", {100, 110, 5, 5}},
                    {"empty", {105, 105, 0, 3}},
                    {"hidden", {100, 100, 20, 10}, ShapeFigure::Rectangle, false}},
                   "",
                   false});
  cases.push_back({"a wall over it all hides what lies below",
                   {{"dot", {104, 102, 6, 6}, kRound},
                    {"wall", {100, 100, 20, 10}},
                    {"sprite", {110, 100, 15, 15}, kRound}},
                   "wall sprite",
                   true});
  cases.push_back({"an ellipse over it all hides nothing",
                   {{"under", {105, 105, 2, 2}}, {"round", {90, 90, 40, 30}, kRound}},
                   "under round",
                   false});
  cases.push_back({"a wall one pixel short covers nothing",
                   {{"dot", {104, 102, 6, 6}, kRound}, {"short", {100, 100, 19, 10}}},
                   "dot short",
                   false});
  cases.push_back(
      {"far-off bounds",
       {{"huge", {INT_MIN / 2, INT_MIN / 2, INT_MAX, INT_MAX}}, {"far", {INT_MAX - 5, 100, 5, 5}}},
       "huge",
       true});
  for (const Case& c : cases) {
    std::deque<TShape> shapes;
    std::vector<const TControl*> graphic;
    for (const Shape& s : c.controls) {
      graphic.push_back(&shapes.emplace_back(s.name, s.bounds, TShape::Look{s.figure}, s.visible));
    }
    ControlsInArea found;
    found.Find(graphic, area);
    EXPECT_EQ(Names(found), c.painted) << c.what;
    EXPECT_EQ(found.covered, c.covered) << c.what;
  }
}

}  // namespace
}  // namespace korvalo
