// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The painting rules without a toolkit (paint/), which every host paints with, give the pixels of
// Qt's painter: the figures of every shape the game shows, the art.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <string>

#include "paint/art.h"
#include "paint/figures.h"
#include "render/painter_figures.h"

namespace korvalo {
namespace {

constexpr int kSide = 120;

// The pixels that differ between the painter's picture and the plain one, as "x,y" words.
std::string Differences(const QImage& painted, const PixelImage& plain) {
  std::string out;
  int count = 0;
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      if ((painted.pixel(x, y) | 0xFF000000u) != plain.At(x, y) && ++count <= 12) {
        out += std::to_string(x) + "," + std::to_string(y) + " ";
      }
    }
  }
  return count == 0 ? "" : std::to_string(count) + " pixels: " + out;
}

TEST(SharedPainting, EveryFigureOfTheGameGivesThePaintersPixels) {
  struct Case {
    const char* what;
    Rect bounds;
    TShape::Look look;
  };
  const TShape::Look wall{ShapeFigure::Rectangle, clGreen, clWallOutline, 4, false};
  const TShape::Look roundWall{ShapeFigure::RoundRect, clGreen, clWallOutline, 4, false};
  const TShape::Look ellipseWall{ShapeFigure::Ellipse, clGreen, clWallOutline, 4, false};
  const TShape::Look dot{ShapeFigure::Circle, clYellow, clBlack, 2, false};
  const TShape::Look block{ShapeFigure::Rectangle, clBlue, clOlive, 1, true};
  const Case cases[] = {
      {"wall", {3, 5, 71, 18}, wall},
      {"thin wall", {3, 5, 6, 40}, wall},
      {"block", {10, 10, 25, 25}, block},
      {"dot", {20, 30, 8, 8}, dot},
      {"dot in a wider box", {20, 30, 12, 8}, dot},
      // The walls of the levels are 18 pixels thick, so their corners have a radius of 2.
      {"round wall", {3, 5, 71, 18}, roundWall},
      {"tall round wall", {30, 5, 18, 81}, roundWall},
      {"ellipse wall", {3, 5, 71, 18}, ellipseWall},
      {"tall ellipse wall", {30, 5, 18, 81}, ellipseWall},
      {"big ellipse wall", {3, 5, 100, 54}, ellipseWall},
  };
  for (const Case& c : cases) {
    const TShape shape("Shape", c.bounds, c.look);
    QImage painted(kSide, kSide, QImage::Format_RGB32);
    painted.fill(Qt::black);
    {
      QPainter p(&painted);
      testing::PaintShapeWithQt(p, shape);
    }
    PixelImage plain(kSide, kSide, kOpaque);
    PaintShape(plain, shape, plain.Bounds());
    EXPECT_EQ(Differences(painted, plain), "") << c.what;
  }
}

#include "../../data/art/croc_0.xpm"
#include "../../data/art/croc_1.xpm"
#include "../../data/art/extra_life.xpm"
#include "../../data/art/player.xpm"
#include "../../data/art/snake_0.xpm"
#include "../../data/art/snake_1.xpm"
#include "../../data/art/snake_2.xpm"
#include "../../data/art/teleporter.xpm"
#include "../../data/art/ufo.xpm"

// The art is read without a toolkit; Qt's own XPM reader gives the same pixels.
TEST(SharedPainting, TheArtReadsAsQtReadsIt) {
  const struct {
    const char* what;
    const char* const* xpm;
  } pictures[] = {
      {"croc_0", croc_0_xpm},   {"croc_1", croc_1_xpm},         {"extra_life", extra_life_xpm},
      {"player", player_xpm},   {"snake_0", snake_0_xpm},       {"snake_1", snake_1_xpm},
      {"snake_2", snake_2_xpm}, {"teleporter", teleporter_xpm}, {"ufo", ufo_xpm}};
  for (const auto& picture : pictures) {
    const PixelImage plain = DecodeXpm(picture.xpm);
    const QImage qt = QImage(picture.xpm).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    ASSERT_EQ(QSize(plain.width, plain.height), qt.size()) << picture.what;
    int differing = 0;
    for (int y = 0; y < plain.height; ++y) {
      for (int x = 0; x < plain.width; ++x) differing += plain.At(x, y) != qt.pixel(x, y) ? 1 : 0;
    }
    EXPECT_EQ(differing, 0) << picture.what;
  }
}

TEST(SharedPainting, ABrokenPictureReadsAsNothing) {
  const char* const noColours[] = {"2 1 1 1", "x c #123456", "xy"};
  const char* const wrongHead[] = {"2 x 1 1", "x c #123456", "xx"};
  const char* const badColour[] = {"2 1 1 1", "x c blue", "xx"};
  EXPECT_TRUE(DecodeXpm(noColours).Empty());
  EXPECT_TRUE(DecodeXpm(wrongHead).Empty());
  EXPECT_TRUE(DecodeXpm(badColour).Empty());
  const char* const good[] = {"2 1 2 1", "x c #123456", ". c None", "x."};
  const PixelImage image = DecodeXpm(good);
  ASSERT_EQ(image.width, 2);
  EXPECT_EQ(image.At(0, 0), 0xFF123456u);
  EXPECT_EQ(image.At(1, 0), 0u);
}

}  // namespace
}  // namespace korvalo
