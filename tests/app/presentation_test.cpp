// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What reaches the screen: only the rectangles that changed, once per batch of changes, and
// nothing at all while nothing changes.
#include <gtest/gtest.h>

#include <QEvent>
#include <QObject>
#include <QPaintEvent>
#include <QTest>
#include <string>
#include <vector>

#include "app/game_app.h"
#include "app/game_view.h"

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
  RunningLevel()
      : app({"T", std::string(KORVALO_GAME_DATA_DIR) + "/lev1.kvl"},
            std::make_unique<MemoryHighScoreStore>()) {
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

}  // namespace
}  // namespace korvalo
