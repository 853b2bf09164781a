// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The surface of plain pixels that the browser's page paints on shows what the desktop's surface
// shows, frame after frame of a real game: controls in their painting order, sprites painted
// straight on and wiped by repaints and black fills, the digits and the strip above. Only the
// letters of the labels are left out: each host has its own font rasteriser.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "levels/key_script.h"
#include "levels/replay.h"
#include "paint/pixel_canvas.h"
#include "render/surface.h"
#include "render/window_composer.h"

namespace korvalo::levels {
namespace {

std::string Shipped(const std::string& name) {
  return std::string(KORVALO_GAME_DATA_DIR) + "/" + name;
}

// The areas of the labels that show: their letters differ between the hosts.
std::vector<Area> LabelAreas(const TForm1& form) {
  std::vector<Area> areas;
  for (const auto* list : {&form.GraphicControls(), &form.StripControls()}) {
    for (const TControl* c : *list) {
      if (c->Kind() == ControlKind::Label && c->Visible())
        areas.push_back(AreaOf(c->ClientBounds()));
    }
  }
  return areas;
}

// "x,y" of the first pixels that differ outside the labels, and how many there are.
std::string Differences(const QImage& desktop, const PixelImage& plain,
                        const std::vector<Area>& labels) {
  int count = 0;
  std::string first;
  for (int y = 0; y < plain.height; ++y) {
    for (int x = 0; x < plain.width; ++x) {
      bool inLabel = false;
      for (const Area& a : labels)
        inLabel |= x >= a.left && x < a.right && y >= a.top && y < a.bottom;
      if (inLabel || (desktop.pixel(x, y) | 0xFF000000u) == plain.At(x, y)) continue;
      if (++count <= 8) first += std::to_string(x) + "," + std::to_string(y) + " ";
    }
  }
  return count == 0 ? "" : std::to_string(count) + " pixels: " + first;
}

TEST(PlainSurface, ShowsTheDesktopsFramesThroughAPlayedLevel) {
  for (int n : {1, 3, 5, 8, 10}) {
    const std::string level = Shipped("lev" + std::to_string(n) + ".kvl");
    const KeyScript script = ReadKeyScript(Shipped("solutions/lev" + std::to_string(n) + ".keys"));
    Surface surface;
    PixelCanvas plain;
    ReplayGame desktop(level, &surface, script.phases);
    ReplayGame browser(level, &plain, script.phases);
    std::size_t next = 0;
    for (std::int32_t tick = 0; tick <= script.LastTick() && tick <= 300; ++tick) {
      std::vector<std::uint16_t> keys;
      for (; next < script.keys.size() && script.keys[next].tick <= tick; ++next)
        keys.push_back(script.keys[next].key);
      desktop.Step(keys);
      browser.Step(keys);
      if (tick % 25 != 0) continue;
      PixelImage window;
      plain.Compose(window);
      ASSERT_EQ(Differences(ComposeWindowImage(desktop.Form(), surface), window,
                            LabelAreas(desktop.Form())),
                "")
          << "level " << n << " at tick " << tick;
    }
  }
}

}  // namespace
}  // namespace korvalo::levels
