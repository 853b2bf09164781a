// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What reaches the screen: only the rectangles that changed, once per batch of changes, and
// nothing at all while nothing changes.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QObject>
#include <QPaintEvent>
#include <QScreen>
#include <QTest>
#include <optional>
#include <string>
#include <vector>

#include "app/game_app.h"
#include "app/game_view.h"
#include "app/main_window.h"
#include "render/qt_pixels.h"

namespace korvalo {
namespace {

// Counts the view's paint events and the area each one asks for.
class PaintCounter : public QObject {
 public:
  explicit PaintCounter(QWidget* view) { view->installEventFilter(this); }
  std::vector<long long> areas;  // pixels asked for by each paint event

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      long long pixels = 0;
      for (const QRect& r : static_cast<QPaintEvent*>(event)->region()) {
        pixels += static_cast<long long>(r.width()) * r.height();
      }
      areas.push_back(pixels);
    }
    return false;
  }
};

struct RunningLevel {
  explicit RunningLevel(const std::string& level = "lev1.kvl")
      : app({"T", std::string(KORVALO_GAME_DATA_DIR) + "/" + level},
            std::make_unique<MemorySettingsStore>()) {
    app.Window().show();
    QTest::qWait(300);  // the first full frame and the level's start are past
  }
  GameView* View() { return app.Window().View(); }
  long long WholeView() const {
    const QSize s = const_cast<RunningLevel*>(this)->View()->size();
    return static_cast<long long>(s.width()) * s.height();
  }
  GameApp app;
};

TEST(Presentation, ARunningLevelPaintsOnlyWhatMovedAtMostOnceATick) {
  RunningLevel level;
  PaintCounter counter(level.View());
  constexpr int kWaitMs = 2000;  // twenty ticks of the player and of the enemies
  QTest::qWait(kWaitMs);

  ASSERT_FALSE(counter.areas.empty()) << "the enemies move, so something must be painted";
  // Timer1 and Timer2 share the beat; each beat is one batch, with a little slack for a beat that
  // arrives split on a loaded machine.
  EXPECT_LE(counter.areas.size(), static_cast<std::size_t>(kWaitMs / 100 * 3 / 2));
  for (long long pixels : counter.areas) {
    EXPECT_LT(pixels, level.WholeView() / 4) << "a tick repaints only the movers' rectangles";
  }
}

TEST(Presentation, APausedLevelPaintsNothing) {
  RunningLevel level;
  QTest::keyClick(level.View(), Qt::Key_P);
  QTest::qWait(150);  // the pause label and the last step are out
  PaintCounter counter(level.View());
  QTest::qWait(1500);
  EXPECT_TRUE(counter.areas.empty()) << counter.areas.size() << " paints of an unchanged window";
}

// Lets the window handle each of its repaint requests at once, then compares what the window shows
// with the window composed afresh from the game. Between two requests nothing else runs, so every
// change of the game must be on the screen, exactly, pixel for pixel.
class ShownFrameChecker : public QObject {
 public:
  explicit ShownFrameChecker(GameApp& app) : app_(app) { app.Window().installEventFilter(this); }
  int frames = 0;
  int wrongFrames = 0;
  std::string firstWrong;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::UpdateRequest || handling_) return false;
    handling_ = true;
    QEvent request(QEvent::UpdateRequest);
    QCoreApplication::sendEvent(watched, &request);  // every filter and the window, as ever
    handling_ = false;
    Compare();
    return true;
  }

 private:
  void Compare() {
    GameView* view = app_.Window().View();
    QWidget* window = view->window();
    const QImage whole = QGuiApplication::primaryScreen()
                             ->grabWindow(window->winId())
                             .toImage()
                             .convertToFormat(QImage::Format_RGB32);
    const QImage shown = whole.copy(QRect(view->mapTo(window, QPoint(0, 0)), view->size()));
    const QImage game = ComposedWindow(app_.Canvas());
    const int block = view->Scale();
    ++frames;
    for (int y = 0; y < shown.height(); ++y) {
      const auto* seen = reinterpret_cast<const QRgb*>(shown.constScanLine(y));
      const auto* meant = reinterpret_cast<const QRgb*>(game.constScanLine(y / block));
      for (int x = 0; x < shown.width(); ++x) {
        if (seen[x] == meant[x / block]) continue;
        if (wrongFrames++ == 0) {
          firstWrong = "frame " + std::to_string(frames) + " at " + std::to_string(x) + "," +
                       std::to_string(y);
        }
        return;
      }
    }
  }

  GameApp& app_;
  bool handling_ = false;
};

// The screen's image is written straight from the surface where nothing lies above it: over many
// frames of a busy level, moving, eating and counting, at one and at two screen pixels per game
// pixel, what the window shows is the game exactly.
TEST(Presentation, EveryFrameOnTheScreenIsTheGameExactly) {
  for (int scale : {1, 2}) {
    SCOPED_TRACE("scale " + std::to_string(scale));
    RunningLevel level("lev10.kvl");
    level.View()->SetScale(scale);
    QTest::qWait(50);
    ShownFrameChecker checker(level.app);
    for (Qt::Key key : {Qt::Key_Right, Qt::Key_Down, Qt::Key_Left, Qt::Key_Up, Qt::Key_Right}) {
      QTest::keyClick(level.View(), key);
      QTest::qWait(900);
    }
    EXPECT_GE(checker.frames, 20) << "the level runs about ten frames a second";
    EXPECT_EQ(checker.wrongFrames, 0) << checker.firstWrong;
  }
}

// The window shows before the screen has exposed it; changes in between are held back by the
// toolkit and painted with the first exposure. The changes after that must still reach the screen.
TEST(Presentation, ChangesBeforeTheWindowIsExposedDoNotStopTheFramesAfter) {
  GameApp app({"T", std::string(KORVALO_GAME_DATA_DIR) + "/lev10.kvl"},
              std::make_unique<MemorySettingsStore>());
  ShownFrameChecker checker(app);
  app.Window().show();
  for (int i = 0; i < 3; ++i) {
    app.Canvas().FillRect(Rect{10 * i, 10, 5, 5}, clBlack);
    QCoreApplication::sendPostedEvents();
  }
  QTest::qWait(1500);
  EXPECT_GE(checker.frames, 8) << "the level runs about ten frames a second";
  EXPECT_EQ(checker.wrongFrames, 0) << checker.firstWrong;
}

// The frames go through the X server's socket at the small sizes and through shared memory from
// kSharedFramesFromScale on and in full screen, unless the user has set Qt's own variable: "0"
// then keeps shared memory, any other value leaves it off as Qt reads it.
TEST(Presentation, SharedMemoryIsOffAtSmallSizesUnlessTheUserSaysOtherwise) {
  constexpr const char* kVariable = "QT_XCB_NO_MITSHM";
  struct Case {
    const char* own;  // nullptr: not set
    StartView view;
    const char* after;  // nullptr: not set, shared memory in use
  };
  const Case cases[] = {{nullptr, {}, "1"},
                        {nullptr, {1}, "1"},
                        {nullptr, {kSharedFramesFromScale - 1}, "1"},
                        {nullptr, {kSharedFramesFromScale}, nullptr},
                        {nullptr, {kMaxScale}, nullptr},
                        {nullptr, {std::nullopt, true}, nullptr},
                        {nullptr, {1, true}, nullptr},
                        {"0", {1}, nullptr},
                        {"1", {1}, "1"},
                        {"1", {kMaxScale}, "1"},
                        {"1", {1, true}, "1"},
                        {"", {1}, ""},
                        {"yes", {kMaxScale}, "yes"}};
  const QByteArray before = qgetenv(kVariable);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.own == nullptr ? "unset" : c.own) + " at scale " +
                 std::to_string(c.view.scale.value_or(0)) + (c.view.fullScreen ? ", full" : ""));
    if (c.own == nullptr) {
      qunsetenv(kVariable);
    } else {
      qputenv(kVariable, c.own);
    }
    ChooseFrameTransport(c.view);
    const QByteArray after = qgetenv(kVariable);
    if (c.after == nullptr) {
      EXPECT_TRUE(after.isNull()) << after.constData();
    } else {
      EXPECT_FALSE(after.isNull());
      EXPECT_EQ(after.toStdString(), c.after);
    }
  }
  if (before.isNull()) {
    qunsetenv(kVariable);
  } else {
    qputenv(kVariable, before);
  }
}

}  // namespace
}  // namespace korvalo
