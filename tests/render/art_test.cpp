// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "paint/art.h"

#include <gtest/gtest.h>

namespace korvalo {
namespace {

struct Probe {
  int x, y;
  Argb argb;  // 0 for a see-through pixel
};

// EXPECT rather than ASSERT, so one wrong pixel does not keep the remaining probes from being
// reported.
void ExpectPixels(const PixelImage& image, std::initializer_list<Probe> probes, const char* what) {
  for (const Probe& p : probes) {
    EXPECT_EQ(image.At(p.x, p.y), p.argb) << what << " at " << p.x << "," << p.y;
  }
}

TEST(Art, EveryFrameHasItsSizeAndItsMask) {
  const Art art;
  struct Case {
    ImageList list;
    int frame;
    int width, height;
  };
  for (const Case& c : {Case{ImageList::Figures, 0, 15, 15}, Case{ImageList::Figures, 1, 15, 15},
                        Case{ImageList::Crocodile, 0, 24, 83},
                        Case{ImageList::Crocodile, 1, 24, 83}, Case{ImageList::Snake, 0, 10, 50},
                        Case{ImageList::Snake, 1, 10, 50}, Case{ImageList::Snake, 2, 10, 50}}) {
    const PixelImage& frame = art.Frame(c.list, c.frame);
    // A wrong size ends the test here, before any pixel is read from the frame.
    ASSERT_EQ(frame.width, c.width) << static_cast<int>(c.list) << "/" << c.frame;
    ASSERT_EQ(frame.height, c.height) << static_cast<int>(c.list) << "/" << c.frame;
    EXPECT_EQ(frame.At(0, 0), 0u) << "the corner is see-through";
  }
  // The top byte is the opacity: 0xFFB07000 is an opaque pixel, while 0 is see-through.
  ExpectPixels(art.Frame(ImageList::Figures, 0), {{5, 0, 0xFFB07000}, {7, 1, 0xFFFFE020}},
               "player");
  // Two neighbours in one row, the first painted and the second not, so a picture or mask shifted
  // sideways by a pixel shows up.
  ExpectPixels(art.Frame(ImageList::Crocodile, 0), {{17, 0, 0xFF1C6424}, {16, 0, 0}}, "crocodile");
  ExpectPixels(art.Frame(ImageList::Snake, 1), {{3, 0, 0xFFFF2020}, {4, 0, 0}}, "snake");
}

TEST(Art, FramesBeyondAListAreNull) {
  const Art art;
  // Figures has frames 0 and 1, so 2 is the first one beyond it. The same number is a good frame
  // of Snake below: the limit belongs to the list.
  EXPECT_TRUE(art.Frame(ImageList::Figures, 2).Empty());
  EXPECT_TRUE(art.Frame(ImageList::Snake, -1).Empty());
  EXPECT_FALSE(art.Frame(ImageList::Snake, 2).Empty());
}

TEST(Art, TheExtraLifeLeavesItsBlackOutButTheTeleporterKeepsIt) {
  const Art art;
  // Black left out reads as 0 and black kept as 0xFF000000; they differ only in the opacity byte.
  ExpectPixels(art.PictureOf(Picture::ExtraLife), {{0, 0, 0xFFFF1010}, {5, 0, 0}}, "extra life");
  ExpectPixels(art.PictureOf(Picture::Teleporter), {{0, 0, 0xFF000000}, {5, 0, 0xFF606060}},
               "teleporter");
}

}  // namespace
}  // namespace korvalo
