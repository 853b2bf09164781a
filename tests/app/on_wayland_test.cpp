// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The game's window on a Wayland compositor, which places every window itself and gives a full
// screen window its size: "Vollbild" and the sizes of "Ansicht" reach the window in the same run,
// the boxes are tied to the game for the compositor to place, and Qt's Wayland plugin says nothing
// on the way. These run where the program runs on Wayland: the end-to-end test wayland.sh runs them
// on weston's headless compositor. Anywhere else they are skipped.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QMenuBar>
#include <QScreen>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>
#include <memory>

#include "app/game_app.h"
#include "app/game_view.h"
#include "app/modal_player.h"
#include "app/window_place.h"

namespace korvalo {
namespace {

using testing::ModalPlayer;

// What Qt's platform plugin says while a test runs.
QStringList platformMessages;
QtMessageHandler previousHandler = nullptr;

void Collect(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (context.category != nullptr && QByteArray(context.category).startsWith("qt.qpa")) {
    platformMessages << QStringLiteral("%1: %2").arg(context.category, message);
  }
  previousHandler(type, context, message);
}

class OnWayland : public ::testing::Test {
 protected:
  void SetUp() override {
    if (ProgramPlacesWindows()) GTEST_SKIP() << "a desktop that lets the program place windows";
    platformMessages.clear();
    previousHandler = qInstallMessageHandler(Collect);
    app_ = std::make_unique<GameApp>(std::vector<std::string>{},
                                     std::make_unique<QtSettingsStore>(Settings()),
                                     std::make_unique<QtSettingsStore>(Settings()));
    Window().ShowAtStart(1);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Window()));
  }
  void TearDown() override {
    if (!app_) return;
    app_.reset();
    qInstallMessageHandler(previousHandler);
    EXPECT_EQ(platformMessages, QStringList());
  }

  QString Settings() const { return dir_.filePath("Korvalo.ini"); }
  MainWindow& Window() { return app_->Window(); }
  // The window at a size of "Ansicht": the enlarged picture below the menu bar.
  QSize WindowAt(int scale) {
    return QSize(565, 434) * scale + QSize(0, Window().menuBar()->height());
  }
  // Waits until the compositor has given the window the whole screen, or until it stands at a
  // size of "Ansicht" again, fixed.
  bool BecomesFullScreen() {
    return QTest::qWaitFor(
        [this] { return Window().isFullScreen() && Window().size() == Window().screen()->size(); });
  }
  bool BecomesWindowAt(int scale) {
    return QTest::qWaitFor([this, scale] {
      const QSize size = WindowAt(scale);
      return !Window().isFullScreen() && Window().size() == size &&
             Window().minimumSize() == size && Window().maximumSize() == size;
    });
  }

  QTemporaryDir dir_;
  std::unique_ptr<GameApp> app_;
};

TEST_F(OnWayland, FullScreenAndTheSizesOfTheViewMenuReachTheWindowInTheSameRun) {
  Window().FullScreenAction()->trigger();
  EXPECT_TRUE(BecomesFullScreen())
      << "Vollbild: the window stays " << Window().width() << "x" << Window().height();
  for (int scale : {2, 1, 3}) {
    Window().SizeAction(scale)->trigger();
    EXPECT_TRUE(BecomesWindowAt(scale))
        << "Größe " << scale << "×: the window is " << Window().width() << "x" << Window().height();
  }
  // F11 in and out again, back at the size chosen last.
  for (bool fullScreen : {true, false}) {
    QTest::keyClick(Window().View(), Qt::Key_F11);
    EXPECT_TRUE(fullScreen ? BecomesFullScreen() : BecomesWindowAt(3)) << "F11 " << fullScreen;
  }
}

TEST_F(OnWayland, ABoxIsTiedToTheGameForTheCompositorToPlaceIt) {
  QWindow* tiedTo = nullptr;
  ModalPlayer player({[&](QWidget* box) {
    tiedTo = box->windowHandle() != nullptr ? box->windowHandle()->transientParent() : nullptr;
    const QString caption = box->windowTitle();
    QTest::keyClick(box, Qt::Key_Return);
    return caption;
  }});
  app_->GetHost().ShowMessage("Willkommen");
  EXPECT_EQ(player.seen, QStringList{QtHost::ProgramName()});
  EXPECT_EQ(tiedTo, Window().windowHandle());
  // The final dialog, a window of its own, is tied to the game as it shows.
  app_->Form3Window().show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&app_->Form3Window()));
  EXPECT_EQ(app_->Form3Window().windowHandle()->transientParent(), Window().windowHandle());
  app_->Form3Window().hide();
}

}  // namespace
}  // namespace korvalo
