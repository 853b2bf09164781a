// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QAction>
#include <QFile>
#include <QGuiApplication>
#include <QMenuBar>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <optional>

#include "app/game_app.h"
#include "app/game_view.h"
#include "app/screen_fit.h"
#include "app/view_settings.h"

namespace korvalo {
namespace {

using testing::SizeAtStart;

// The game's settings file in a folder of its own; each App is one run of the game on it.
struct SettingsFile {
  QTemporaryDir dir;
  QString Path() const { return dir.filePath("Korvalo.ini"); }
  // A file that is missing or cannot be opened reads as empty text.
  QByteArray Text() const {
    QFile file(Path());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }
  void Write(const QByteArray& text) const {
    QFile file(Path());
    // A failed ASSERT leaves only this function, not the test that called it. The macro also needs
    // a void return type.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
  }
};

// The window is shown and events run for 20 ms in the constructor, so a test can look at the view
// as soon as the object exists. The two stores are separate objects on the same path, so whatever
// either one saves lands in one file.
struct App {
  App(const SettingsFile& settings, std::optional<int> requestedScale = std::nullopt)
      : app({}, std::make_unique<QtSettingsStore>(settings.Path()),
            std::make_unique<QtSettingsStore>(settings.Path())) {
    Window().ShowAtStart(requestedScale);
    QTest::qWait(20);
  }
  MainWindow& Window() { return app.Window(); }
  GameView* View() { return app.Window().View(); }
  // Renders the view afresh instead of reading the screen. The fixed pixel format lets images from
  // different sources be compared with ==.
  QImage Grab() { return View()->grab().toImage().convertToFormat(QImage::Format_RGB32); }
  GameApp app;
};

// The picture measures 565 by 434 at scale 1, so scale 2 gives 1130 by 868. The menu bar's height
// is not included.
QSize ClientAt(int scale) {
  return QSize(565, 434) * scale;
}

// The caption of a menu item without what stands in its right-hand column.
QString Caption(const QAction* action) {
  // "Größe 4×\tpasst nicht auf den Bildschirm" gives "Größe 4×", so the expected items do not
  // depend on which sizes fit the screen.
  return action->text().section('\t', 0, 0);
}

TEST(ViewMenu, OffersTheSizesAndFullScreen) {
  SettingsFile settings;
  App run(settings);
  QStringList items;
  for (QAction* a : run.Window().menuBar()->actions().last()->menu()->actions()) {
    items << (a->isSeparator() ? "-" : Caption(a));
  }
  EXPECT_EQ(items, (QStringList{"Größe 1×", "Größe 2×", "Größe 3×", "Größe 4×", "-", "Vollbild"}));
}

TEST(ViewMenu, ASizeFromTheMenuSizesTheWindowAtOnceAndComesBackAtTheNextStart) {
  SettingsFile settings;
  // The settings file is shared by all four rounds, so each later round starts with the size kept
  // by the one before and has to replace it.
  for (int scale : {2, 4, 3, 1}) {
    {
      // This run ends with the block, before the next one starts, so the next can know the size
      // only from the file.
      App run(settings);
      run.Window().SizeAction(scale)->trigger();
      QTest::qWait(20);
      MainWindow& w = run.Window();
      EXPECT_EQ(run.View()->size(), ClientAt(scale)) << scale << "×";
      EXPECT_EQ(w.size(), ClientAt(scale) + QSize(0, w.menuBar()->height())) << scale << "×";
      EXPECT_EQ(w.minimumSize(), w.maximumSize()) << scale << "×: the player cannot resize it";
      for (int other = 1; other <= kMenuScales; ++other) {
        EXPECT_EQ(w.SizeAction(other)->isChecked(), other == scale) << scale << "× chosen";
      }
    }
    App next(settings);
    // A choice from the menu must give exactly that scale, but a start is measured against
    // SizeAtStart, which also takes the window into account.
    const int shown = SizeAtStart(next.Window(), scale);
    EXPECT_EQ(next.View()->size(), ClientAt(shown)) << scale << "× at the next start";
    EXPECT_TRUE(next.Window().SizeAction(shown)->isChecked());
  }
}

TEST(ViewMenu, TheScaleAskedForOnTheCommandLineWinsForItsRunAndAChoiceInItIsKept) {
  SettingsFile settings;
  // The temporary App lives until the end of the statement: one whole run that picks size 3 and
  // ends.
  App(settings).Window().SizeAction(3)->trigger();
  {
    App run(settings, 2);
    EXPECT_EQ(run.View()->size(), ClientAt(2));
    // A second run, asked for 5, picks 4 while the first is still open. The first closes
    // afterwards, so 4 must survive its end as well; neither 3, 2 nor 5 may come back.
    App(settings, 5).Window().SizeAction(4)->trigger();
  }
  App next(settings);
  EXPECT_EQ(next.View()->size(), ClientAt(SizeAtStart(next.Window(), 4)));
}

// A stored value that cannot be used is left aside: the size of a first start, no full screen.
TEST(ViewMenu, AStoredValueIsUsedOnlyWhenItIsASizeOrATruthValue) {
  const int firstStart = FirstStartScale(
      QGuiApplication::primaryScreen()->availableGeometry().size(), QMenuBar().sizeHint().height());
  // If a first start also gave 3, the first case below could not tell a stored 3 that was used
  // from one that was ignored.
  ASSERT_NE(firstStart, 3);
  struct Case {
    const char* text;
    int scale;
    bool fullScreen;
  };
  // The unusable sizes are a word, numbers below and above the menu's 1 to 4, a byte array and a
  // list. For full screen, "true" counts, while "vielleicht" and "1" do not.
  for (const Case& c :
       {Case{"[2.0]\nAnsicht\\Groesse=3\nAnsicht\\Vollbild=true\n", 3, true},
        Case{"[2.0]\nAnsicht\\Groesse=abc\nAnsicht\\Vollbild=vielleicht\n", firstStart, false},
        Case{"[2.0]\nAnsicht\\Groesse=0\n", firstStart, false},
        Case{"[2.0]\nAnsicht\\Groesse=9\n", firstStart, false},
        Case{"[2.0]\nAnsicht\\Groesse=@ByteArray(3)\n", firstStart, false},
        Case{"[2.0]\nAnsicht\\Groesse=3, 3\nAnsicht\\Vollbild=1\n", firstStart, false}}) {
    SettingsFile settings;
    settings.Write(c.text);
    App run(settings);
    EXPECT_EQ(run.View()->Scale(), SizeAtStart(run.Window(), c.scale)) << c.text;
    EXPECT_EQ(run.View()->Filling(), c.fullScreen) << c.text;
  }
}

TEST(ViewMenu, KeepingTheSizeLeavesTheHighScoreTableAsItWas) {
  SettingsFile settings;
  // The second entry is quoted because QSettings would read a bare comma as a list separator. The
  // quotes must survive the save too, as the comparison is byte for byte.
  const QByteArray table = "[2.0]\nHigh\\1=Anna}900\nHigh\\2=\"Bo, der Zweite}800\"\n";
  settings.Write(table);
  App run(settings);
  run.Window().SizeAction(2)->trigger();
  run.Window().FullScreenAction()->trigger();
  const QByteArray saved = settings.Text();
  EXPECT_TRUE(saved.startsWith(table)) << saved.toStdString();
  EXPECT_EQ(saved.mid(table.size()), "Ansicht\\Groesse=2\nAnsicht\\Vollbild=true\n");
}

// The first start takes the largest size whose window fits two thirds of the screen's free height.
TEST(ViewMenu, TheFirstStartSizeSuitsTheScreen) {
  struct Case {
    QSize freeArea;
    int scale;
  };
  // With a 22 pixel menu bar, 1440 allows 960: scale 2 needs 890 and fits, scale 3 needs 1324 and
  // does not. The 1080 by 1920 screen is tall enough for 2, but 1130 is wider than 1080, so it
  // gets 1. At 800 by 600 even scale 1 needs 456 of 400, and 1 is still the answer.
  for (const Case& c :
       {Case{{1024, 768}, 1}, Case{{1920, 1080}, 1}, Case{{2560, 1440}, 2}, Case{{2560, 1400}, 2},
        Case{{3840, 2160}, 3}, Case{{5120, 2880}, 4}, Case{{1080, 1920}, 1}, Case{{800, 600}, 1}}) {
    EXPECT_EQ(FirstStartScale(c.freeArea, 22), c.scale)
        << c.freeArea.width() << "x" << c.freeArea.height();
  }
  // The menu bar counts: 2 × 434 + 22 = 890 is two thirds of 1335.
  EXPECT_EQ(FirstStartScale({2560, 1335}, 22), 2);
  // Two thirds of 1334 is just over 889, short of the 890 needed.
  EXPECT_EQ(FirstStartScale({2560, 1334}, 22), 1);
}

TEST(ViewMenu, SizesLargerThanTheScreenAreMarkedAndStaySelectable) {
  SettingsFile settings;
  App run(settings);
  MainWindow& w = run.Window();
  ASSERT_FALSE(w.Fits(4)) << "a screen too large for this test";
  EXPECT_EQ(w.SizeAction(1)->text(), "Größe 1×");
  EXPECT_EQ(w.SizeAction(4)->text(), "Größe 4×\tpasst nicht auf den Bildschirm");
  // The mark is only a hint: the choice is carried out at full size, not reduced to one that fits.
  w.SizeAction(4)->trigger();
  EXPECT_EQ(run.View()->size(), ClientAt(4));
}

// Every pixel of `image` outside `picture` is black.
bool BlackAround(const QImage& image, const QRect& picture) {
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      // qRgb sets alpha to 255, so the image must be opaque for this to match, as the RGB32 images
      // from Grab are.
      if (!picture.contains(x, y) && image.pixel(x, y) != qRgb(0, 0, 0)) return false;
    }
  }
  return true;
}

TEST(ViewMenu, FullScreenCentresThePictureOnBlackBelowTheMenuBar) {
  SettingsFile settings;
  App run(settings);
  MainWindow& w = run.Window();
  // Taken before full screen, as the reference that every enlargement below is compared with.
  const QImage windowed = run.Grab();
  w.FullScreenAction()->trigger();
  QTest::qWait(20);
  EXPECT_TRUE(w.FullScreenAction()->isChecked());
  EXPECT_EQ(w.geometry(), w.screen()->geometry());
  EXPECT_EQ(run.View()->geometry(),
            QRect(0, w.menuBar()->height(), w.width(), w.height() - w.menuBar()->height()));

  // The view at sizes full screen may give it: the largest whole enlargement that fits, centred.
  struct Case {
    QSize view;
    int block;
    QPoint origin;
  };
  const QSize onScreen = run.View()->size();
  const QPoint centred((onScreen.width() - 565) / 2, (onScreen.height() - 434) / 2);
  // In 1300 by 1000 the doubled picture leaves 170 and 132 pixels, half of each before it: 85 and
  // 66. 1130 by 868 fits exactly, and one pixel less in width drops the block to 1. 1700 by 1303
  // leaves 5 and 1, which halve to 2 and 0, so the odd pixel falls to the right and the bottom.
  for (const Case& c :
       {Case{onScreen, 1, centred}, Case{{1300, 1000}, 2, {85, 66}}, Case{{1130, 868}, 2, {0, 0}},
        Case{{1129, 868}, 1, {282, 217}}, Case{{1700, 1303}, 3, {2, 0}}}) {
    run.View()->resize(c.view);
    const QImage full = run.Grab();
    const QRect picture(c.origin, ClientAt(c.block));
    // Fast scaling repeats each pixel as a plain block; smooth scaling would blend neighbours and
    // never match.
    const QImage expected =
        windowed.scaled(picture.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
    EXPECT_EQ(full.copy(picture), expected) << c.view.width() << "x" << c.view.height();
    EXPECT_TRUE(BlackAround(full, picture)) << c.view.width() << "x" << c.view.height();
  }
}

// A change repaints only its own area; in full screen that area lies on the centred picture.
TEST(ViewMenu, ChangesInFullScreenReachTheCentredPicture) {
  SettingsFile settings;
  App run(settings);
  run.Window().FullScreenAction()->trigger();
  QTest::qWait(20);
  // Reads what really stands on the screen, cut down to the view's area. Grab would paint
  // everything anew and so hide a partial repaint that went to the wrong place.
  const auto onScreen = [&run] {
    const QWidget* view = run.View();
    const QPixmap whole = QGuiApplication::primaryScreen()->grabWindow(view->window()->winId());
    const QRect area(view->mapTo(view->window(), QPoint(0, 0)), view->size());
    return whole.toImage().copy(area).convertToFormat(QImage::Format_RGB32);
  };
  const QImage rectangles = onScreen();
  run.Window().ActionOf(run.app.Form().Ellipsen1)->trigger();
  QTest::qWait(20);
  const QImage ellipses = onScreen();
  // Without a visible change the comparison below would pass even if nothing had been repainted.
  ASSERT_NE(rectangles, ellipses) << "the walls did not change on the screen";
  EXPECT_EQ(ellipses, run.Grab()) << "the screen differs from a full repaint";
}

TEST(ViewMenu, F11ReachesTheGameFirstAndThenTurnsFullScreenOnAndOff) {
  SettingsFile settings;
  App run(settings);
  MainWindow& w = run.Window();
  TForm1& form = run.app.Form();
  for (bool fullScreen : {true, false}) {
    // Sets the player moving first, so that the zero after F11 shows that the key reached the
    // game.
    QTest::keyClick(run.View(), Qt::Key_Right);
    ASSERT_EQ(form.PlayerDX, 7);
    QTest::keyClick(run.View(), Qt::Key_F11);
    QTest::qWait(20);
    EXPECT_EQ(form.PlayerDX, 0) << "F11 stops the player like any key that is not the game's";
    EXPECT_EQ(run.View()->Filling(), fullScreen);
    EXPECT_EQ(w.FullScreenAction()->isChecked(), fullScreen);
  }
  // Back in a window of the chosen size, fixed again.
  EXPECT_EQ(run.View()->size(), ClientAt(1));
  EXPECT_EQ(w.size(), ClientAt(1) + QSize(0, w.menuBar()->height()));
  EXPECT_EQ(w.minimumSize(), w.maximumSize());
}

TEST(ViewMenu, FullScreenComesBackAtTheNextStartAndASizeLeavesIt) {
  SettingsFile settings;
  // This run ends at once, so full screen must be kept when it is chosen or, at the latest, when
  // the run closes.
  App(settings).Window().FullScreenAction()->trigger();
  App run(settings);
  MainWindow& w = run.Window();
  EXPECT_TRUE(w.FullScreenAction()->isChecked());
  EXPECT_EQ(w.geometry(), w.screen()->geometry());

  // Choosing a size both leaves full screen and is kept, so the next start opens in a window.
  w.SizeAction(2)->trigger();
  QTest::qWait(20);
  EXPECT_FALSE(w.FullScreenAction()->isChecked());
  EXPECT_EQ(run.View()->size(), ClientAt(2));
  EXPECT_EQ(w.minimumSize(), w.maximumSize());
  App next(settings);
  EXPECT_FALSE(next.View()->Filling());
  EXPECT_EQ(next.View()->size(), ClientAt(SizeAtStart(next.Window(), 2)));
}

}  // namespace
}  // namespace korvalo
