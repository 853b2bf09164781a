// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A label lays its text across its bounds as its alignment says; the cheat console's two OK labels
// centre theirs in a fixed box.
#include <gtest/gtest.h>

#include <QImage>

#include "dialogs/cheat_console.h"
#include "render/painted_window.h"

namespace korvalo {
namespace {

struct Margins {
  int left = -1;
  int right = -1;
};

// How far the painted text stays from each side of the label's box, painted on black by the
// canvas with the desktop's letters.
Margins TextMargins(const TLabel& label) {
  const QRect box = ToQRect(label.ClientBounds());
  PixelImage plain(box.right() + 11, box.bottom() + 6, kOpaque);
  QtTextPainter text;
  PixelCanvas(&text).PaintControls(plain, {&label});
  const QImage image = ImageOver(plain);
  Margins m;
  for (int x = 0; x < image.width(); ++x) {
    for (int y = 0; y < image.height(); ++y) {
      if (image.pixel(x, y) == qRgb(0, 0, 0)) continue;
      EXPECT_TRUE(box.contains(x, y)) << label.Name() << ": a pixel outside its box at " << x;
      if (m.left < 0) m.left = x - box.left();
      m.right = box.right() - x;
    }
  }
  return m;
}

TEST(LabelPainting, LaysTheTextAcrossItsBoxAsAligned) {
  testing::PaintedWindow w;
  TForm2 console(w.form, w.clock, "bimsa");
  // The OK labels show once the code is right; here they are looked at as they would show.
  console.Label2.SetVisible(true);
  console.Label3.SetVisible(true);
  // "Zugang: OK" in the console's look, one label for each alignment.
  const TFont font = console.Label2.Font();
  const Rect bounds = console.Label2.Bounds();
  const TLabel left("left", bounds, "Zugang: OK", font, true);
  const TLabel right("right", bounds, "Zugang: OK", font, true, clBlack, true,
                     TAlignment::RightJustify);
  struct Case {
    const TLabel& label;
    TAlignment alignment;
  };
  for (const Case& c :
       {Case{left, TAlignment::LeftJustify}, Case{right, TAlignment::RightJustify},
        Case{console.Label2, TAlignment::Center}, Case{console.Label3, TAlignment::Center}}) {
    const Margins m = TextMargins(c.label);
    ASSERT_GE(m.left, 0) << c.label.Name() << " painted nothing";
    switch (c.alignment) {
      case TAlignment::LeftJustify:
        EXPECT_LE(m.left, 1) << c.label.Name();
        EXPECT_GT(m.right, 20) << c.label.Name();
        break;
      case TAlignment::RightJustify:
        EXPECT_LE(m.right, 1) << c.label.Name();
        EXPECT_GT(m.left, 20) << c.label.Name();
        break;
      case TAlignment::Center:
        EXPECT_GT(m.left, 20) << c.label.Name();
        EXPECT_LE(std::abs(m.left - m.right), 2)
            << c.label.Name() << " " << m.left << "/" << m.right;
        break;
    }
  }
  EXPECT_EQ(console.Label2.Bounds(), (Rect{80, 8, 146, 16}));
  EXPECT_EQ(console.Label3.Bounds(), (Rect{80, 24, 146, 16}));
}

}  // namespace
}  // namespace korvalo
