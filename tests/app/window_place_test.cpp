// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Where the windows open: the game at its stored place, the cheat console, the final dialog and the
// high-score view in the middle of the screen that shows the game.
#include <gtest/gtest.h>

#include <QAction>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <optional>

#include "app/game_app.h"
#include "app/game_view.h"
#include "app/modal_player.h"
#include "app/screen_fit.h"
#include "app/shown_game_app.h"

namespace korvalo {
namespace {

using testing::LargestSizeThatFits;
using testing::ModalPlayer;
using testing::ShownGameApp;

TEST(WindowPlace, TheGameOpensAtItsStoredPlace) {
  ShownGameApp a;
  EXPECT_EQ(a.app.Window().frameGeometry().topLeft(), QPoint(308, 197));
}

// The middle of the window's frame, and how far it lies from the middle of the game's screen
// (at most half a pixel each way, for odd sizes).
QPoint OffCentre(const QWidget& window, const QWidget& game) {
  const QRect screen = game.screen()->geometry();
  const QRect frame = window.frameGeometry();
  return (frame.topLeft() * 2 + QPoint(frame.width(), frame.height())) -
         (screen.topLeft() * 2 + QPoint(screen.width(), screen.height()));
}

TEST(WindowPlace, EachDialogOpensInTheMiddleOfTheGamesScreen) {
  struct Case {
    const char* window;
    std::function<QPoint(GameApp&)> openAndMeasure;
  };
  const Case cases[] = {
      {"cheat console",
       [](GameApp& app) {
         QPoint off(-1000, -1000);
         ModalPlayer player({[&](QWidget* box) {
           off = OffCentre(*box, app.Window());
           app.Form2Window().Leave()->click();
           return box->windowTitle();
         }});
         QTest::keyClick(app.Window().View(), Qt::Key_C);
         EXPECT_EQ(player.seen, QStringList{"Cheat"});
         return off;
       }},
      {"final dialog",
       [](GameApp& app) {
         app.Form3Window().show();
         return OffCentre(app.Form3Window(), app.Window());
       }},
      {"high-score view",
       [](GameApp& app) {
         app.Form4Window().ShowView();
         return OffCentre(app.Form4Window(), app.Window());
       }},
  };
  // With more than one screen (the test runs on two as well), the game on each in turn.
  for (QScreen* screen : QGuiApplication::screens()) {
    for (const Case& c : cases) {
      ShownGameApp a;
      // Near the screen's corner, so that a window centred over the game shows as wrong.
      a.app.Window().move(screen->geometry().topLeft() + QPoint(40, 30));
      QTest::qWait(10);
      ASSERT_EQ(a.app.Window().screen(), screen) << screen->name().toStdString();
      const QPoint off = c.openAndMeasure(a.app);
      EXPECT_LE(std::abs(off.x()), 1)
          << c.window << " off by " << off.x() / 2.0 << " across, " << screen->name().toStdString();
      EXPECT_LE(std::abs(off.y()), 1)
          << c.window << " off by " << off.y() / 2.0 << " down, " << screen->name().toStdString();
    }
  }
}

// One run of the game with its settings file in `dir`, its window put on `screen` before it shows,
// as the window manager or the last run would.
struct RunOn {
  RunOn(const QTemporaryDir& dir, QScreen* screen)
      : app({}, std::make_unique<QtSettingsStore>(dir.filePath("Korvalo.ini")),
            std::make_unique<QtSettingsStore>(dir.filePath("Korvalo.ini"))) {
    app.Window().move(screen->geometry().topLeft() + QPoint(308, 197));
    app.Window().ShowAtStart(std::nullopt);
    QTest::qWait(20);
  }
  MainWindow& Window() { return app.Window(); }
  GameApp app;
};

QString StoredSize(const QTemporaryDir& dir) {
  return QSettings(dir.filePath("Korvalo.ini"), QSettings::IniFormat)
      .value("2.0/Ansicht/Groesse")
      .toString();
}

// "Größe 4×" chosen on a screen that cannot hold it, and the game closed: the next start shows the
// largest size that fits, on the screen, and the choice stays kept for a larger screen.
TEST(WindowPlace, AStoredSizeTheScreenCannotHoldStartsAtTheLargestThatFits) {
  for (QScreen* screen : QGuiApplication::screens()) {
    const std::string name = screen->name().toStdString();
    QTemporaryDir dir;
    { RunOn(dir, screen).Window().SizeAction(4)->trigger(); }
    ASSERT_EQ(StoredSize(dir), "4");
    RunOn run(dir, screen);
    MainWindow& w = run.Window();
    ASSERT_EQ(w.screen(), screen) << name;
    ASSERT_FALSE(w.Fits(4)) << name << ": a screen too large for this test";
    EXPECT_EQ(w.View()->Scale(), LargestSizeThatFits(w)) << name;
    EXPECT_TRUE(screen->availableGeometry().contains(w.frameGeometry()))
        << name << ": the window lies off the screen";
    EXPECT_TRUE(w.SizeAction(LargestSizeThatFits(w))->isChecked()) << name;
    // Full screen on and off keeps the choice, and the window comes back as large as before.
    w.SetFullScreen(true);
    w.SetFullScreen(false);
    QTest::qWait(20);
    EXPECT_EQ(w.View()->Scale(), LargestSizeThatFits(w)) << name;
    EXPECT_EQ(StoredSize(dir), "4") << name << ": the choice for a larger screen was lost";
  }
}

// Along one axis: within the free span when the window fits it, else at the span's start.
bool PlacedWithin(int start, int extent, int freeStart, int freeExtent) {
  if (extent > freeExtent) return start == freeStart;
  return start >= freeStart && start + extent <= freeStart + freeExtent;
}

// A size change moves the window only as far as the screen makes it, and going back to a smaller
// size brings it back to where the player had put it.
TEST(WindowPlace, ASizeChangeKeepsTheWindowWhereThePlayerHadIt) {
  for (QScreen* screen : QGuiApplication::screens()) {
    const std::string name = screen->name().toStdString();
    QTemporaryDir dir;
    RunOn run(dir, screen);
    MainWindow& w = run.Window();
    w.ChooseScale(1);
    const QPoint players = screen->availableGeometry().topLeft() + QPoint(120, 90);
    w.move(players);
    QTest::qWait(10);
    for (int scale : {3, 2, 1, 4, 1}) {
      w.ChooseScale(scale);
      QTest::qWait(10);
      const QRect free = screen->availableGeometry();
      const QRect frame = w.frameGeometry();
      EXPECT_TRUE(PlacedWithin(frame.left(), frame.width(), free.left(), free.width()))
          << name << ", " << scale << "×: across";
      EXPECT_TRUE(PlacedWithin(frame.top(), frame.height(), free.top(), free.height()))
          << name << ", " << scale << "×: down";
      if (scale == 1) {
        EXPECT_EQ(frame.topLeft(), players) << name << ", back at 1×";
      }
    }
    // Moved again by the player, the window keeps the new place through the next changes.
    const QPoint again = players + QPoint(50, 40);
    w.move(again);
    QTest::qWait(10);
    w.ChooseScale(3);
    w.ChooseScale(1);
    QTest::qWait(10);
    EXPECT_EQ(w.frameGeometry().topLeft(), again) << name;
  }
}

}  // namespace
}  // namespace korvalo
