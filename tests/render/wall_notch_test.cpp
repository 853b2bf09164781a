// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The player's erased square leaves a black notch in a wall it overlapped; running into the wall
// repaints it whole.
#include <gtest/gtest.h>

#include <QImage>

#include "render/painted_window.h"

namespace korvalo {
namespace {

// A level with one wall, columns 100..119 and rows 100..159, painted onto the game's canvas; the
// player overlaps the wall's two right-hand columns, which the wall test allows.
struct WallAndPlayer : testing::PaintedWindow {
  WallAndPlayer() {
    for (int n = 6; n <= TForm1::kWalls; ++n) form.Shape(n).SetBounds({2000 + 30 * n, 2000, 8, 8});
    form.Shape(5).SetBounds({100, 100, 20, 60});
    form.Panel2.SetVisible(false);
    form.Enemy1X = form.Enemy1Y = 5000;
    form.tf.SetBounds({4000, 4000, 25, 25});
    form.tf2.SetVisible(false);
    form.l.SetVisible(false);
    form.Lives = 4;
    form.PlayerX = 118;
    form.PlayerY = 120;
    surface.RefreshWindow();
  }

  QRgb Pixel(int x, int y) const { return Surface().pixel(x, y); }
};

const QRgb kOutline = qRgb(0, 0x9D, 0);
const QRgb kBlack = qRgb(0, 0, 0);

TEST(WallNotch, MovingAwayLeavesANotchAndRunningIntoTheWallRepairsIt) {
  WallAndPlayer w;
  // (119, 121) lies in the wall's outline, under the player's square at (118, 120).
  ASSERT_EQ(w.Pixel(119, 121), kOutline);

  w.form.Timer1Timer();  // standing still: erased and drawn again in place
  w.form.PlayerDY = 7;   // down, along the wall, without touching it
  w.form.Timer1Timer();
  ASSERT_EQ(w.form.PlayerY, 127);
  EXPECT_EQ(w.Pixel(119, 121), kBlack) << "the notch above the sprite's new place";
  EXPECT_EQ(w.Pixel(118, 126), kBlack);
  EXPECT_EQ(w.Pixel(117, 121), kOutline) << "the wall left of the old square is untouched";
  EXPECT_EQ(w.Pixel(119, 110), kOutline);

  w.form.Timer1Timer();  // still moving along the wall: the notch grows, nothing repairs it
  EXPECT_EQ(w.Pixel(119, 121), kBlack);

  w.form.PlayerDY = 0;
  w.form.PlayerDX = -7;  // into the wall
  w.form.Timer1Timer();
  EXPECT_EQ(w.form.PlayerX, 118) << "stopped by the wall";
  EXPECT_EQ(w.Pixel(119, 121), kOutline) << "the wall is repainted whole";
  EXPECT_EQ(w.Pixel(118, 126), kOutline);
}

}  // namespace
}  // namespace korvalo
