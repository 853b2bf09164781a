// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Where the windows open: the game at its stored place, the cheat console, the final dialog and the
// high-score view in the middle of the screen that shows the game.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <functional>

#include "app/game_app.h"
#include "app/game_view.h"
#include "app/modal_player.h"
#include "app/shown_game_app.h"

namespace korvalo {
namespace {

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

}  // namespace
}  // namespace korvalo
