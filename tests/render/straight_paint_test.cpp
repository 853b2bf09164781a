// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The canvas paints sprites, fills and plain rectangles straight into its pixels and leaves
// undamaged parts of a refreshed control alone, and the screen takes the window's pixels straight.
// Each shortcut must give the pixels Qt's painter would have given.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <array>
#include <random>
#include <string>

#include "core/fakes.h"
#include "paint/art.h"
#include "paint/controls_in_area.h"
#include "paint/figures.h"
#include "paint/pixel_canvas.h"
#include "platform/key_codes.h"
#include "render/blit.h"
#include "render/painter_figures.h"
#include "render/qt_pixels.h"

namespace korvalo {
namespace {

// A ground of many colours, so that a pixel left alone or wrongly kept shows.
QImage Ground() {
  QImage image(60, 50, QImage::Format_RGB32);
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) image.setPixel(x, y, qRgb(x * 4, y * 5, (x ^ y) * 8));
  }
  return image;
}

// A sprite as Qt sees it: the art's pixels are 0xAARRGGBB with alpha 0 or 255, which
// premultiplied is the same.
QImage SpriteForQt(const PixelImage& sprite) {
  return QImage(reinterpret_cast<const uchar*>(sprite.pixels.data()), sprite.width, sprite.height,
                sprite.width * 4, QImage::Format_ARGB32_Premultiplied)
      .copy();
}

PixelImage Plain(const QImage& image) {
  PixelImage plain(image.width(), image.height());
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) plain.At(x, y) = image.pixel(x, y);
  }
  return plain;
}

TEST(StraightPainting, SpritesMatchThePainterWhereverTheyAreClipped) {
  const Art art;
  const QPoint places[] = {{10, 10}, {-7, 5}, {50, -3}, {45, 40}, {-100, 0}, {0, 49}, {59, 0}};
  for (ImageList list : {ImageList::Figures, ImageList::Crocodile, ImageList::Snake}) {
    for (int frame = 0; frame < Art::FrameCount(list); ++frame) {
      const PixelImage& sprite = art.Frame(list, frame);
      ASSERT_FALSE(sprite.Empty());
      // The straight copy keeps a pixel by its alpha's top bit: the art has no soft edges.
      for (const Argb pixel : sprite.pixels) {
        ASSERT_TRUE(pixel >> 24 == 0 || pixel >> 24 == 0xFF) << int(list) << "/" << frame;
      }
      for (QPoint at : places) {
        QImage painted = Ground();
        QPainter(&painted).drawImage(at, SpriteForQt(sprite));
        PixelImage straight = Plain(Ground());
        DrawMasked(straight, at.x(), at.y(), sprite, straight.Bounds());
        EXPECT_EQ(ImageOver(straight), painted)
            << int(list) << "/" << frame << " at " << at.x() << "," << at.y();
      }
    }
  }
}

// A picture copied enlarged into the screen's image: every target pixel shows the picture's pixel
// whose block holds it, at any block size and for targets that cut blocks anywhere, and nothing
// outside the target changes.
TEST(StraightPainting, EnlargedCopiesShowEachPixelAsABlockWhereverTheTargetCuts) {
  const QImage picture = Ground();
  const QPoint origin(3, 2);
  const QRect targets[] = {{3, 2, 20, 20}, {4, 3, 7, 5},    {0, 0, 400, 400},
                           {9, 8, 1, 1},   {50, 41, 33, 9}, {-5, -5, 12, 12}};
  for (int block : {1, 2, 3, 4, 8}) {
    for (const QRect& target : targets) {
      SCOPED_TRACE("block " + std::to_string(block) + " target " + std::to_string(target.x()) +
                   "," + std::to_string(target.y()) + " " + std::to_string(target.width()) + "x" +
                   std::to_string(target.height()));
      QImage screen(picture.width() * block + 10, picture.height() * block + 10,
                    QImage::Format_ARGB32_Premultiplied);
      screen.fill(qRgb(1, 2, 3));
      CopyEnlarged(picture, block, origin, screen, target);
      const QRect shown = target & QRect(origin, picture.size() * block);
      int wrong = 0;
      for (int y = 0; y < screen.height(); ++y) {
        for (int x = 0; x < screen.width(); ++x) {
          const QRgb meant = shown.contains(x, y)
                                 ? picture.pixel((x - origin.x()) / block, (y - origin.y()) / block)
                                 : qRgb(1, 2, 3);
          wrong += screen.pixel(x, y) != meant ? 1 : 0;
        }
      }
      EXPECT_EQ(wrong, 0);
    }
  }
}

TEST(StraightPainting, PlainRectanglesMatchThePainter) {
  struct Case {
    Rect bounds;
    int pen;  // 0: no outline
    QRect clip;
  };
  const QRect all(0, 0, 60, 50);
  for (const Case& c :
       {Case{{5, 5, 20, 10}, 1, all}, Case{{5, 5, 20, 10}, 0, all}, Case{{5, 5, 20, 10}, 4, all},
        Case{{5, 5, 1, 1}, 1, all}, Case{{5, 5, 2, 2}, 1, all}, Case{{5, 5, 3, 3}, 1, all},
        Case{{5, 5, 8, 9}, 4, all}, Case{{5, 5, 9, 9}, 4, all}, Case{{5, 5, 3, 30}, 1, all},
        Case{{-10, 40, 100, 30}, 4, all}, Case{{5, 5, 20, 10}, 1, {8, 2, 5, 20}},
        Case{{5, 5, 20, 10}, 4, {24, 14, 9, 9}}, Case{{5, 5, 0, 10}, 1, all},
        Case{{5, 5, 20, -4}, 0, all}}) {
    const TShape shape(
        "s", c.bounds,
        TShape::Look{.brush = clYellow, .pen = clRed, .penWidth = c.pen, .penClear = c.pen == 0});
    ASSERT_TRUE(IsPlainRectangle(shape));
    QImage painted = Ground();
    {
      QPainter p(&painted);
      p.setClipRect(c.clip);
      testing::PaintShapeWithQt(p, shape);
    }
    PixelImage plain = Plain(Ground());
    PaintShape(plain, shape,
               Area{c.clip.left(), c.clip.top(), c.clip.right() + 1, c.clip.bottom() + 1});
    const QImage straight = ImageOver(plain);
    EXPECT_EQ(straight, painted) << c.bounds.Left << "," << c.bounds.Top << " " << c.bounds.Width
                                 << "x" << c.bounds.Height << " pen " << c.pen;
  }
}

// The invariant that lets a refresh skip undamaged tiles: wherever the surface claims to be
// undamaged, it looks exactly as a fresh paint of the controls would. Played on the busiest levels
// with a key pressed now and then, checked after every tick.
TEST(StraightPainting, UndamagedPartsAlwaysLookAsTheControlsPaintThem) {
  for (const char* level : {"lev8.kvl", "lev10.kvl"}) {
    HeadlessGame<testing::ScriptedHost, PixelCanvas> game(
        {"T", std::string(KORVALO_GAME_DATA_DIR) + "/" + level}, KORVALO_GAME_DATA_DIR);
    PixelCanvas& surface = game.canvas;
    TForm1& form = game.form;
    testing::ScriptedHost& host = game.host;
    VirtualClock& clock = game.clock;
    surface.Attach(form);
    form.FormCreate();
    form.FormShow();
    ASSERT_TRUE(host.shown.empty()) << level;

    std::mt19937 keys(7);
    const std::array<std::uint16_t, 6> steps{VK_LEFT, VK_RIGHT, VK_UP, VK_DOWN, VK_HOME, VK_NEXT};
    PixelCanvas fresh;
    fresh.Attach(form);
    int damagedSeen = 0;
    for (int tick = 1; tick <= 400; ++tick) {
      if (keys() % 5 == 0) form.FormKeyDown(steps[keys() % steps.size()]);
      clock.AdvanceTo(tick * 100);

      fresh.RefreshWindow();
      const PixelImage& now = surface.Image();
      int wrong = 0;
      for (int y = 0; y < now.height; ++y) {
        for (int x = 0; x < now.width; ++x) {
          if (now.At(x, y) == fresh.Image().At(x, y)) continue;
          if (surface.Damage().Damaged(x, y)) {
            ++damagedSeen;
          } else {
            ++wrong;
          }
        }
      }
      ASSERT_EQ(wrong, 0) << level << " at tick " << tick;
    }
    EXPECT_GT(damagedSeen, 0) << "sprites showed where the controls paint something else";
  }
}

}  // namespace
}  // namespace korvalo
