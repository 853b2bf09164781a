// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The floor of the game's costs: what any Qt Widgets program that looks like it pays. A window
// with a two-menu bar and a 565 x 434 black field in which two 15 x 15 sprites move every 100 ms,
// and nothing else. bench/measure starts it beside the game; "--still" keeps the sprites still
// (the idle window). It reports its first frame as the game does (KORVALO_REPORT_FIRST_FRAME).
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QPaintEvent>
#include <QPainter>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstring>

#include "app/startup_clock.h"

namespace {

constexpr int kFieldWidth = 565;
constexpr int kFieldHeight = 434;
constexpr int kSprite = 15;
constexpr int kStep = 7;
constexpr int kBeatMs = 100;

class Field : public QWidget {
 public:
  explicit Field(bool moving) {
    setFixedSize(kFieldWidth, kFieldHeight);
    setAttribute(Qt::WA_OpaquePaintEvent);
    if (moving) {
      beat_.setTimerType(Qt::PreciseTimer);
      connect(&beat_, &QTimer::timeout, this, [this] { Step(); });
      beat_.start(kBeatMs);
    }
  }

 protected:
  void paintEvent(QPaintEvent* event) override {
    QPainter p(this);
    p.fillRect(event->rect(), Qt::black);
    p.fillRect(QRect(sprites_[0], QSize(kSprite, kSprite)), Qt::yellow);
    p.fillRect(QRect(sprites_[1], QSize(kSprite, kSprite)), Qt::magenta);
    if (!painted_) {
      painted_ = true;
      if (qEnvironmentVariableIsSet("KORVALO_REPORT_FIRST_FRAME")) {
        std::fprintf(stderr, "first frame after %.1f ms (CPU %.1f ms)\n",
                     korvalo::MillisecondsSinceProcessStart(), korvalo::ProcessCpuMilliseconds());
      }
    }
  }

 private:
  // Each sprite goes one step along its row and comes back in at the other side; only the
  // squares it left and entered are painted again.
  void Step() {
    for (int i = 0; i < 2; ++i) {
      QPoint& at = sprites_[i];
      const QRect before(at, QSize(kSprite, kSprite));
      at.rx() = (at.x() + (i == 0 ? kStep : -kStep) + kFieldWidth) % kFieldWidth;
      update(before);
      update(QRect(at, QSize(kSprite, kSprite)));
    }
  }

  QTimer beat_;
  QPoint sprites_[2] = {{100, 100}, {400, 300}};
  bool painted_ = false;
};

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
  QApplication app(argc, argv);
  const bool still = argc > 1 && std::strcmp(argv[1], "--still") == 0;
  QMainWindow window;
  window.setWindowTitle(QStringLiteral("floor"));
  window.menuBar()->addMenu(QStringLiteral("Datei"))->addAction(QStringLiteral("Beenden"));
  window.menuBar()->addMenu(QStringLiteral("Optionen"))->addAction(QStringLiteral("Lautlos"));
  window.setCentralWidget(new Field(!still));
  window.show();
  return QApplication::exec();
}
