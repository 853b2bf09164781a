// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "paint/pixel_canvas.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

#include "render/painted_window.h"

namespace korvalo {
namespace {

using testing::PaintedWindow;

// qRgb sets the alpha to 0xFF, so these colours compare directly with opaque pixels; or-ing in
// 0xFF000000u further down leaves them unchanged.
QRgb Rgb(int r, int g, int b) {
  return qRgb(r, g, b);
}
const QRgb kOutline = Rgb(0, 0x9D, 0);
const QRgb kWallGreen = Rgb(0, 0x80, 0);
const QRgb kBlack = Rgb(0, 0, 0);

// How many pixels of a colour lie in a rectangle of the image.
int Count(const QImage& image, const QRect& area, QRgb color) {
  int n = 0;
  // QRect's bottom() and right() name the last row and column inside it, hence <=. The area must
  // lie within the image, since QImage::pixel has no valid result outside it.
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x)
      n += image.pixel(x, y) == (color | 0xFF000000u);
  }
  return n;
}

TEST(Surface, BorderWallsHaveAFourPixelOutlineInsideTheEdge) {
  PaintedWindow w;
  const QImage s = w.Surface();
  struct Probe {
    int x, y;
    QRgb color;
  };
  // Each border wall is probed in its fill and in its outline, so a pen of the wrong width or on
  // the wrong side of the edge shows; the last probe is open ground between the walls.
  for (const Probe& p :
       {Probe{0, 0, kOutline}, Probe{3, 3, kOutline}, Probe{10, 8, kWallGreen},
        Probe{10, 13, kOutline}, Probe{564, 5, kOutline}, Probe{560, 8, kWallGreen},
        Probe{8, 200, kWallGreen}, Probe{556, 200, kWallGreen}, Probe{551, 200, kOutline},
        Probe{200, 351, kWallGreen}, Probe{200, 343, kOutline}, Probe{552, 351, kWallGreen},
        Probe{300, 200, kBlack}}) {
    EXPECT_EQ(s.pixel(p.x, p.y), p.color | 0xFF000000u) << p.x << "," << p.y;
  }
}

TEST(Surface, ARefreshWipesSpritesOnlyInsideTheControl) {
  PaintedWindow w;
  w.form.Dot(1).SetBounds({100, 100, 8, 8});
  // The red covers columns and rows 90 to 129, well beyond the dot's 100 to 107, so both a refresh
  // that wipes too little and one that wipes too much can be seen.
  w.surface.FillRect({90, 90, 40, 40}, clRed);
  w.surface.Refresh(w.form.Dot(1));
  const QImage s = w.Surface();
  EXPECT_EQ(s.pixel(104, 104), Rgb(255, 255, 0)) << "the dot's yellow middle";
  EXPECT_EQ(s.pixel(100, 104), kBlack | 0xFF000000u) << "its black rim";
  EXPECT_EQ(s.pixel(95, 95), Rgb(255, 0, 0)) << "outside the dot the red stays";
  EXPECT_EQ(Count(s, QRect(100, 100, 8, 8), Rgb(255, 0, 0)), 0) << "its square is wiped whole";
  // The 10 by 10 square holds 100 pixels and the dot's own 8 by 8 square takes 64 of them, which
  // leaves 36 red.
  EXPECT_EQ(Count(s, QRect(99, 99, 10, 10), Rgb(255, 0, 0)), 36) << "the ring around it is not";
}

TEST(Surface, HidingAControlRepaintsItsPlaceAtOnce) {
  PaintedWindow w;
  w.form.Dot(1).SetBounds({100, 100, 8, 8});
  EXPECT_EQ(w.Surface().pixel(104, 104), Rgb(255, 255, 0));
  // No Refresh is called here: the change of visibility alone has to reach the attached canvas and
  // bring back the black ground.
  w.form.Dot(1).SetVisible(false);
  EXPECT_EQ(w.Surface().pixel(104, 104), kBlack | 0xFF000000u);
}

TEST(Surface, AHiddenControlThatChangesColourLeavesTheScreenAlone) {
  PaintedWindow w;
  w.form.tf.SetVisible(false);
  w.surface.DrawFrame(ImageList::Figures, 1, w.form.tf.Left() + 5, w.form.tf.Top() + 5);
  // Surface() returns a deep copy, so this picture keeps the sprite even if the colour changes
  // below paint over the canvas.
  const QImage before = w.Surface();
  w.form.tf.SetBrushColor(clRed);
  w.form.tf.SetBrushColor(clBlack);
  EXPECT_EQ(w.Surface(), before) << "the sprite over the hidden trap stays";
}

TEST(Surface, SpritesAreDrawnThroughTheirMask) {
  PaintedWindow w;
  w.surface.FillRect({200, 200, 15, 15}, clBlue);
  w.surface.DrawFrame(ImageList::Figures, 0, 200, 200);
  const QImage s = w.Surface();
  EXPECT_EQ(s.pixel(200, 200), Rgb(0, 0, 255)) << "the corner lies outside the smiley";
  EXPECT_NE(s.pixel(207, 207), Rgb(0, 0, 255)) << "the middle is the smiley";
}

TEST(Surface, ADigitIsShownAgainOnlyWhenItLooksDifferent) {
  PaintedWindow w;
  PixelImage window;
  // All calls share one window image, so each reports only what has changed since the call before
  // it.
  const auto shown = [&] { return w.surface.ComposeChanges(window); };
  TLED& units = w.form.l5;

  units.SetNumber(9);  // the first notice the surface gets of it
  // The result is dropped on purpose: this call takes up everything still pending from the
  // window's creation and the first 9, so that the next one can be expected to be empty.
  shown();
  units.SetNumber(9);
  units.SetForeColor(units.ForeColor());
  EXPECT_TRUE(shown().empty()) << "the score row redraws unchanged digits ten times a second";

  struct Step {
    const char* what;
    std::function<void()> change;
  };
  std::vector<Area> areas;
  // The steps build on each other: the digit must be hidden before it can be shown again, and the
  // move comes last because the check after the loop uses its areas.
  for (const Step& step : {Step{"a new digit", [&] { units.SetNumber(4); }},
                           Step{"a new colour", [&] { units.SetForeColor(clRed); }},
                           Step{"hidden", [&] { units.SetVisible(false); }},
                           Step{"shown again", [&] { units.SetVisible(true); }},
                           Step{"moved", [&] { units.SetLeft(units.Left() + 3); }}}) {
    step.change();
    areas = shown();
    EXPECT_FALSE(areas.empty()) << step.what;
  }
  // Area holds left, top, right and bottom, the last two exclusive. The digit's new place is cut
  // to the 565 by 434 window, and a single reported area must cover all of it.
  const Area now = AreaOf(units.ClientBounds()) & Area{0, 0, 565, 434};
  EXPECT_TRUE(std::any_of(areas.begin(), areas.end(), [&](const Area& a) {
    return (a & now) == now;
  })) << "where it is now";
}

TEST(ComposedWindow, TheCoverHidesThePlayfieldAndTheStripShowsItsRows) {
  PaintedWindow w;
  // Without the cover this pixel would be the dot's yellow middle, so black below proves that the
  // cover is painted over the playfield.
  w.form.Dot(1).SetBounds({100, 100, 8, 8});
  const QImage screen = w.Screen();
  EXPECT_EQ(screen.pixel(104, 104), kBlack | 0xFF000000u) << "under the cover";

  // The strip starts at y = 359; labels in their colours.
  EXPECT_GT(Count(screen, QRect(15, 368, 63, 24), Rgb(255, 0, 0)), 20) << "Punkte:";
  EXPECT_GT(Count(screen, QRect(239, 370, 59, 24), Rgb(0, 255, 0)), 20) << "Leben:";
  EXPECT_GT(Count(screen, QRect(401, 371, 50, 24), Rgb(255, 0, 255)), 20) << "Level:";
  EXPECT_GT(Count(screen, QRect(16, 415, 103, 16), Rgb(255, 255, 0)), 20) << "Beam-energie:";

  // Every digit shows 9: the top segment of l1 starts at its origin (10, 6).
  const int ledTop = 359 - 1;
  EXPECT_EQ(screen.pixel(71 + 10, ledTop + 6), kWallGreen | 0xFF000000u);
  EXPECT_EQ(screen.pixel(71 + 10 - 1, ledTop + 6), kBlack | 0xFF000000u);
  // A 9 has no lower-left segment.
  EXPECT_EQ(screen.pixel(71 + 10 - 1, ledTop + 6 + 25), kBlack | 0xFF000000u);
  EXPECT_EQ(screen.pixel(71 + 10 + 19, ledTop + 6 + 25), kWallGreen | 0xFF000000u);

  // The full beam bar ends in blocks of the selection colour.
  EXPECT_GT(Count(screen, QRect(520, 418, 20, 12), Rgb(0, 0, 0x80)), 50);
}

TEST(ComposedWindow, LedRowsMatchTheDigitsPixelForPixelWithinTheStrip) {
  PaintedWindow w;
  const QImage screen = w.Screen();
  for (const TLED* led : w.form.LevelRow) {
    const Rect at = led->ClientBounds();
    ASSERT_EQ(at.Top, 358);
    // The digits' top row lies above the strip, which clips it: the wall's outline shows there.
    EXPECT_EQ(screen.pixel(at.Left + 5, at.Top), kOutline | 0xFF000000u);
    // Row 0 is left out because the strip clips it; from row 1 on, the digit's own PixelAt is the
    // reference.
    for (int y = 1; y < led->Height(); ++y) {
      for (int x = 0; x < led->Width(); ++x) {
        const TColor c = led->PixelAt(x, y);
        ASSERT_EQ(screen.pixel(at.Left + x, at.Top + y), qRgb(RedOf(c), GreenOf(c), BlueOf(c)))
            << led->Name() << " " << x << "," << y;
      }
    }
  }
}

// A screen that composes only what it paints, a band at a time, shows what the whole window shows,
// also where a band's edge cuts through a label's letters, a digit or the strip's edge.
TEST(ComposedWindow, APartComposedAloneIsThatPartOfTheWholeWindow) {
  PaintedWindow w;
  w.form.Dot(1).SetBounds({100, 100, 8, 8});
  // With the cover hidden, the dot and the sprite are part of the comparison too.
  w.form.Panel2.SetVisible(false);
  w.surface.DrawFrame(ImageList::Figures, 0, 300, 200);
  const QImage whole = w.Screen();
  struct Cut {
    int columns, rows;
  };
  // The sizes are chosen so that edges fall in awkward places: 13 columns leave a last part 6 wide
  // (565 - 43 * 13), and 11 rows a last part 5 high (434 - 39 * 11).
  for (const Cut cut : {Cut{565, 1}, Cut{565, 7}, Cut{565, 29}, Cut{13, 11}, Cut{100, 434}}) {
    for (int top = 0; top < whole.height(); top += cut.rows) {
      for (int left = 0; left < whole.width(); left += cut.columns) {
        // Parts at the right and bottom are shortened to the window, because QImage::copy would
        // fill anything beyond it with transparent pixels and the comparison would fail.
        PixelImage part(std::min(cut.columns, whole.width() - left),
                        std::min(cut.rows, whole.height() - top));
        // The part's place in the window has to be set before ComposePart, which gets no other
        // word of where the part lies.
        part.left = left;
        part.top = top;
        w.surface.ComposePart(part);
        const QRect at(left, top, part.width, part.height);
        ASSERT_EQ(ImageOver(std::as_const(part)), whole.copy(at))
            << cut.columns << " x " << cut.rows << " at " << left << "," << top;
      }
    }
  }
}

}  // namespace
}  // namespace korvalo
