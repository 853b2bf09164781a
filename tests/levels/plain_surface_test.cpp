// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window a screen keeps between frames and brings up to date by the canvas's changes, on every
// host: the areas the canvas hands out.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "levels/key_script.h"
#include "levels/replay.h"
#include "paint/changed_areas.h"
#include "paint/pixel_canvas.h"
#include "render/qt_text_painter.h"

namespace korvalo::levels {
namespace {

std::string Shipped(const std::string& name) {
  return std::string(KORVALO_GAME_DATA_DIR) + "/" + name;
}

// A window kept between frames and brought up to date only where the canvas said it changed shows
// what a window composed whole shows, every tick of whole games: sprites, fills, digits, the beam
// bar, the cover and the strip coming and going, and the labels' letters drawn in pieces.
TEST(PlainSurface, WindowKeptUpToDateByItsChangesEqualsTheWholeWindow) {
  for (int n : {1, 2, 6, 10}) {
    const std::string level = Shipped("lev" + std::to_string(n) + ".kvl");
    const KeyScript script = ReadKeyScript(Shipped("solutions/lev" + std::to_string(n) + ".keys"));
    QtTextPainter text;
    PixelCanvas plain(&text);
    ReplayGame game(level, &plain, script.phases);
    PixelImage kept, whole;
    std::size_t next = 0;
    for (std::int32_t tick = 0; tick <= script.LastTick() + 50; ++tick) {
      std::vector<std::uint16_t> keys;
      for (; next < script.keys.size() && script.keys[next].tick <= tick; ++next)
        keys.push_back(script.keys[next].key);
      game.Step(keys);
      for (const Area& a : plain.ComposeChanges(kept)) ASSERT_FALSE(a.Empty());
      plain.Compose(whole);
      ASSERT_TRUE(kept.pixels == whole.pixels) << "level " << n << " at tick " << tick;
    }
  }
}

TEST(ChangedAreasTest, KeepsWhatChangedAsAFewSmallAreas) {
  const Area window{0, 0, 100, 80};
  struct Case {
    const char* what;
    std::vector<Area> marked;
    std::vector<Area> taken;
  };
  const std::vector<Case> cases = {
      {"nothing", {}, {}},
      {"a sprite erased and drawn a step on",
       {{10, 10, 25, 25}, {11, 10, 26, 25}},
       {{10, 10, 26, 25}}},
      {"two sprites apart", {{0, 0, 10, 10}, {50, 50, 60, 60}}, {{0, 0, 10, 10}, {50, 50, 60, 60}}},
      {"edge to edge", {{0, 0, 10, 10}, {10, 0, 20, 10}}, {{0, 0, 20, 10}}},
      {"a third bridging two",
       {{0, 0, 10, 10}, {20, 0, 30, 10}, {10, 0, 20, 10}},
       {{0, 0, 30, 10}}},
      {"corner to corner stay two",
       {{0, 0, 10, 10}, {10, 10, 20, 20}},
       {{0, 0, 10, 10}, {10, 10, 20, 20}}},
      {"outside cut off, wholly outside dropped",
       {{-5, 70, 10, 90}, {200, 0, 210, 5}},
       {{0, 70, 10, 80}}},
      {"empty ignored", {{20, 20, 20, 30}}, {}},
  };
  for (const Case& c : cases) {
    ChangedAreas changed(window);
    for (const Area& a : c.marked) changed.Mark(a);
    EXPECT_EQ(changed.Take(), c.taken) << c.what;
    EXPECT_TRUE(changed.Empty()) << c.what;
  }
  // Dozens of specks on a diagonal: fewer areas than specks, every speck inside one, and far
  // fewer pixels than half the box around them all.
  ChangedAreas specks(window);
  std::vector<Area> marked;
  for (int i = 0; i < 40; ++i) {
    marked.push_back({2 * i + 1, i, 2 * i + 2, i + 1});
    specks.Mark(marked.back());
  }
  const std::vector<Area> taken = specks.Take();
  EXPECT_LT(taken.size(), marked.size());
  int pixels = 0;
  for (const Area& a : taken) pixels += a.Width() * a.Height();
  EXPECT_LT(pixels, 79 * 40 / 2);
  for (const Area& m : marked) {
    EXPECT_EQ(
        std::count_if(taken.begin(), taken.end(), [&m](const Area& a) { return (a & m) == m; }), 1)
        << m.left << "," << m.top;
  }
}

}  // namespace
}  // namespace korvalo::levels
