// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/main_window.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QMenuBar>
#include <QTest>

#include "app/game_app.h"
#include "app/game_view.h"
#include "app/shown_game_app.h"

namespace korvalo {
namespace {

using testing::ShownGameApp;

// Drives the game's main window through Qt and checks the result on both sides, in the window's
// widgets and in the form that holds the game's state. Each test builds its own ShownGameApp. Menu
// actions are looked up from the form's items with ActionOf, and key clicks go to the view.
TEST(MainWindow, HasItsCaptionAndAFixedClientAreaBelowTheMenu) {
  ShownGameApp r;
  MainWindow& w = r.app.Window();
  EXPECT_EQ(w.windowTitle(), "Korvalo 2");
  EXPECT_EQ(w.View()->size(), QSize(565, 434));
  // Maps the view's top left corner into window coordinates, so equality means it starts directly
  // under the menu bar.
  EXPECT_EQ(w.View()->mapTo(&w, QPoint(0, 0)).y(), w.menuBar()->height());
  EXPECT_EQ(w.minimumSize(), w.maximumSize()) << "the player cannot resize it";
  EXPECT_FALSE(w.windowFlags() & Qt::WindowMinimizeButtonHint);
  EXPECT_FALSE(w.windowFlags() & Qt::WindowMaximizeButtonHint);
}

TEST(MainWindow, MenusCarryTheGamesItemsAndTheirChecks) {
  ShownGameApp r;
  TForm1& form = r.app.Form();
  MainWindow& w = r.app.Window();
  QStringList titles;
  for (QAction* a : w.menuBar()->actions()) titles << a->text();
  EXPECT_EQ(titles, (QStringList{"Datei", "Optionen", "Ansicht"}));
  EXPECT_FALSE(w.ActionOf(form.NchsterLevel1)->isVisible());
  EXPECT_TRUE(w.ActionOf(form.ll)->isChecked());

  w.ActionOf(form.tfk)->trigger();
  EXPECT_FALSE(form.tf.Visible());
  EXPECT_FALSE(w.ActionOf(form.tfk)->isChecked());

  // The shape read back from the form shows that the choice reached the game, not just the menu's
  // check.
  w.ActionOf(form.Ellipsen1)->trigger();
  EXPECT_EQ(form.Shape(1).Shape(), ShapeFigure::Ellipse);
  EXPECT_TRUE(w.ActionOf(form.Ellipsen1)->isChecked());
  EXPECT_FALSE(w.ActionOf(form.dd1)->isChecked());
}

TEST(MainWindow, KeysReachTheGameAsVirtualKeyCodes) {
  ShownGameApp r;
  TForm1& form = r.app.Form();
  struct Case {
    Qt::Key key;
    Qt::KeyboardModifiers mods;
    // Expected direction after the key, with y growing downwards: keypad 9 gives 7, -7, up and to
    // the right.
    int dx, dy;
  };
  // The cases share one game, so order matters: keypad 1 leaves -7, 7, and X must then bring both
  // back to 0.
  for (const Case& c :
       {Case{Qt::Key_Right, Qt::NoModifier, 7, 0}, Case{Qt::Key_Home, Qt::NoModifier, -7, -7},
        Case{Qt::Key_9, Qt::KeypadModifier, 7, -7}, Case{Qt::Key_1, Qt::KeypadModifier, -7, 7},
        Case{Qt::Key_X, Qt::NoModifier, 0, 0}}) {
    QTest::keyClick(r.app.Window().View(), c.key, c.mods);
    EXPECT_EQ(form.PlayerDX, c.dx);
    EXPECT_EQ(form.PlayerDY, c.dy);
  }
  QTest::keyClick(r.app.Window().View(), Qt::Key_P);
  EXPECT_TRUE(form.pause.Visible());
  EXPECT_TRUE(form.Timer1.Enabled());
}

}  // namespace
}  // namespace korvalo
