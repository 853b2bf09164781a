// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QSet>
#include <QTest>
#include <optional>
#include <string>
#include <vector>

#include "app/game_app.h"
#include "app/game_view.h"

namespace korvalo {
namespace {

// A level laid out and paused, so that nothing moves between two pictures of it: walls, dots,
// the player, the enemies, the strip with its digits and the blue "Pause" label all show.
struct PausedLevel {
  PausedLevel()
      : app({"T", std::string(KORVALO_GAME_DATA_DIR) + "/lev1.kvl"},
            std::make_unique<MemorySettingsStore>()) {
    app.Window().show();
    QTest::qWait(50);
    QTest::keyClick(View(), Qt::Key_P);
    QTest::qWait(20);
  }
  GameView* View() { return app.Window().View(); }
  QImage Grab() { return View()->grab().toImage().convertToFormat(QImage::Format_RGB32); }
  // What the screen shows of the view now, without painting it again.
  QImage OnScreen() {
    QWidget* window = View()->window();
    const QPixmap whole = QGuiApplication::primaryScreen()->grabWindow(window->winId());
    const QRect view(View()->mapTo(window, QPoint(0, 0)), View()->size());
    return whole.toImage().copy(view).convertToFormat(QImage::Format_RGB32);
  }
  GameApp app;
};

// The first place where `big` is not `small` with each pixel grown into a block x block square.
std::optional<QPoint> FirstPixelNotABlock(const QImage& small, const QImage& big, int block) {
  for (int y = 0; y < small.height(); ++y) {
    for (int x = 0; x < small.width(); ++x) {
      for (int dy = 0; dy < block; ++dy) {
        for (int dx = 0; dx < block; ++dx) {
          if (big.pixel(x * block + dx, y * block + dy) != small.pixel(x, y)) return QPoint(x, y);
        }
      }
    }
  }
  return std::nullopt;
}

int ColoursIn(const QImage& image) {
  QSet<QRgb> colours;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) colours.insert(image.pixel(x, y));
  }
  return colours.size();
}

TEST(Scaling, EveryGamePixelBecomesASquareBlockOfItsColour) {
  PausedLevel level;
  const QImage one = level.Grab();
  ASSERT_EQ(one.size(), QSize(565, 434));
  // Walls, dots, sprites, digits and the anti-aliased label text: far more than a blank view.
  ASSERT_GT(ColoursIn(one), 8);

  for (int scale : {2, 3}) {
    level.View()->SetScale(scale);
    const QImage big = level.Grab();
    ASSERT_EQ(big.size(), QSize(565 * scale, 434 * scale));
    const std::optional<QPoint> bad = FirstPixelNotABlock(one, big, scale);
    EXPECT_FALSE(bad) << "scale " << scale << ": game pixel " << bad->x() << "," << bad->y();
  }
}

TEST(Scaling, TheWindowGrowsWithTheViewAndStaysFixed) {
  PausedLevel level;
  QWidget* window = level.View()->window();
  const QSize before = window->size();
  level.View()->SetScale(2);
  QTest::qWait(20);
  EXPECT_EQ(level.View()->size(), QSize(1130, 868));
  EXPECT_EQ(window->size() - before, QSize(565, 434)) << "the menu bar keeps its own size";
  EXPECT_EQ(window->minimumSize(), window->maximumSize());
}

// A change repaints only its own area; that area must reach the screen enlarged, or a piece of the
// old picture stays there.
TEST(Scaling, ChangesReachTheScreenAsEnlargedAreas) {
  PausedLevel level;
  level.View()->SetScale(2);
  QTest::qWait(20);
  const QImage withLabel = level.OnScreen();

  level.app.Form().pause.SetVisible(false);
  QTest::qWait(20);
  const QImage withoutLabel = level.OnScreen();

  ASSERT_NE(withLabel, withoutLabel) << "hiding the label changed nothing on the screen";
  EXPECT_EQ(withoutLabel, level.Grab()) << "the screen differs from a full repaint";
}

// On a screen of high density each game pixel takes the whole part of the device pixel ratio, so
// the blocks stay square and sharp where the ratio is not whole.
TEST(Scaling, HighDensityScreensGetBlocksOfTheWholePartOfTheirPixelRatio) {
  PausedLevel level;
  const QImage one = level.Grab();
  struct Case {
    qreal ratio;
    int block;
  };
  for (const Case c : {Case{2, 2}, Case{3, 3}, Case{1.5, 1}, Case{2.5, 2}}) {
    QImage device((QSizeF(level.View()->size()) * c.ratio).toSize(), QImage::Format_RGB32);
    device.setDevicePixelRatio(c.ratio);
    device.fill(Qt::magenta);
    level.View()->render(&device);
    device.setDevicePixelRatio(1);

    const std::optional<QPoint> bad = FirstPixelNotABlock(one, device, c.block);
    EXPECT_FALSE(bad) << "ratio " << c.ratio << ": game pixel " << bad->x() << "," << bad->y();
    const QRect picture(0, 0, 565 * c.block, 434 * c.block);
    for (const QPoint beside : {QPoint(picture.right() + 1, 0), QPoint(0, picture.bottom() + 1)}) {
      if (!device.rect().contains(beside)) continue;
      EXPECT_EQ(device.pixel(beside), qRgb(0, 0, 0))
          << "ratio " << c.ratio << " beside the picture";
    }
  }
}

TEST(Scaling, TheScaleOptionIsTakenOutOfTheGamesArguments) {
  using Args = std::vector<std::string>;
  struct Case {
    Args args;
    Args gameArgs;
    bool given;
    std::string value;
  };
  const Case cases[] = {
      {{"T", "lev1.kvl"}, {"T", "lev1.kvl"}, false, ""},
      {{"--scale", "2", "T", "lev1.kvl"}, {"T", "lev1.kvl"}, true, "2"},
      {{"T", "lev1.kvl", "--scale=3"}, {"T", "lev1.kvl"}, true, "3"},
      {{"--scale=2", "--scale", "4"}, {}, true, "4"},
      {{"T", "--scale"}, {"T"}, true, ""},
  };
  for (const Case& c : cases) {
    Args args = c.args;
    const ScaleOption option = TakeScaleOption(args);
    EXPECT_EQ(args, c.gameArgs);
    EXPECT_EQ(option.given, c.given);
    EXPECT_EQ(option.value, c.value);
  }
}

TEST(Scaling, AScaleIsAWholeNumberFromOneToTheLargest) {
  for (const auto& [text, scale] : std::vector<std::pair<std::string, std::optional<int>>>{
           {"1", 1},
           {"2", 2},
           {"8", 8},
           {"0", std::nullopt},
           {"9", std::nullopt},
           {"-2", std::nullopt},
           {"+2", std::nullopt},
           {" 2", std::nullopt},
           {"2x", std::nullopt},
           {"1.5", std::nullopt},
           {"", std::nullopt},
           {"99999999999", std::nullopt},
       }) {
    EXPECT_EQ(ParseScale(text), scale) << "'" << text << "'";
  }
}

}  // namespace
}  // namespace korvalo
