// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
// F5 in the game's window paints the whole window anew from its controls: sprites left on it are
// wiped and the notches that erased sprites cut into walls are mended.
#include <gtest/gtest.h>

#include <QImage>
#include <QTest>

#include "app/game_app.h"
#include "app/game_view.h"
#include "render/qt_pixels.h"

namespace korvalo {
namespace {

TEST(ForcedRepaint, F5PaintsTheWholeWindowAnew) {
  GameApp app({"T", KORVALO_GAME_DATA_DIR "/lev1.kvl"}, std::make_unique<MemorySettingsStore>());
  app.Window().show();
  QTest::qWait(50);
  PixelCanvas& surface = app.Canvas();
  const QRgb outline = qRgb(0, 0x9D, 0);
  // A notch in the top wall's outline, as an erased sprite leaves one, and a stray red square
  // in the playfield, as a sprite left behind.
  surface.FillRect({200, 0, 15, 15}, clBlack);
  surface.FillRect({300, 200, 15, 15}, clRed);
  ASSERT_EQ(ImageOver(surface.Image()).pixel(205, 2), qRgb(0, 0, 0));

  app.Form().PlayerDX = 7;
  QTest::keyClick(app.Window().View(), Qt::Key_F5);
  const QImage afterKey = ImageOver(surface.Image()).copy();
  surface.RefreshWindow();
  EXPECT_TRUE(afterKey == ImageOver(surface.Image())) << "the key left something a repaint changes";
  EXPECT_EQ(afterKey.pixel(205, 2), outline) << "the notch is mended";
  EXPECT_NE(afterKey.pixel(307, 207), qRgb(255, 0, 0)) << "the stray sprite is wiped";
  EXPECT_EQ(app.Form().PlayerDX, 0) << "F5 stops the player like every key";
}

}  // namespace
}  // namespace korvalo
