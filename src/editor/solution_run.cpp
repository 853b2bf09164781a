// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/solution_run.h"

#include <QEventLoop>
#include <QProgressDialog>
#include <QThread>
#include <atomic>
#include <vector>

#include "levels/level_render.h"
#include "render/qt_pixels.h"

namespace korvalo::editor {

// Searches a level for a winning key script while the window stays responsive, and plays such a
// script back tick by tick. The search runs on a worker thread as a local event loop serves the
// progress box; progress comes back through queued calls, and a cancel goes the other way through
// an atomic flag. Playback is driven by a timer, which stops when the game ends or the script has
// run out.
std::optional<levels::Solution> SolveWithProgress(QWidget* parent, const std::string& level,
                                               QString* error) {
  QProgressDialog box(QStringLiteral("Suche einen Weg durch das Level…"),
                      QStringLiteral("Abbrechen"), 0, TForm1::kDots, parent);
  box.setWindowTitle(QStringLiteral("Lösen"));
  box.setWindowModality(Qt::WindowModal);
  box.setMinimumDuration(0);
  box.setValue(0);

  std::atomic<bool> cancel = false;
  std::optional<levels::Solution> found;
  levels::SolveOptions options;
  options.cancel = &cancel;
  options.progress = [&box](const levels::SolveProgress& p) {
    // The solver calls this on the worker thread, but widgets belong to the GUI thread. The call
    // is queued, and p is copied because it runs later.
    QMetaObject::invokeMethod(
        &box,
        [&box, p] {
          box.setLabelText(QStringLiteral("Suche einen Weg durch das Level…\nVersuch %1, Tick %2, "
                                          "noch %3 Punkte")
                               .arg(p.seed + 1)
                               .arg(p.tick)
                               .arg(p.dotsLeft));
          box.setValue(TForm1::kDots - p.dotsLeft);
        },
        Qt::QueuedConnection);
  };
  std::unique_ptr<QThread> worker(QThread::create([&] {
    try {
      levels::Solution solution = levels::SolveTrying(level, options, levels::kSolveTries);
      // A cancelled search leaves found empty, as an exception does; only the error text tells the
      // two apart.
      if (!solution.cancelled) found = std::move(solution);
    } catch (const std::exception& e) {
      *error = QString::fromStdString(e.what());
    }
  }));
  QEventLoop wait;
  QObject::connect(worker.get(), &QThread::finished, &wait, &QEventLoop::quit);
  // Cancelling only raises the flag. The loop keeps waiting until the worker has ended, as the
  // worker uses locals of this function by reference.
  QObject::connect(&box, &QProgressDialog::canceled, &wait, [&cancel] { cancel = true; });
  worker->start();
  wait.exec();
  // The finished signal comes just before the thread is really over; this joins it before found is
  // read and the locals go.
  worker->wait();
  return found;
}

// canvas_ is declared before game_, so it exists when the game takes its address and is destroyed
// after it.
SolutionPlayer::SolutionPlayer(const std::string& level, levels::KeyScript script)
    : game_(level, &canvas_), script_(std::move(script)) {
  timer_.setTimerType(Qt::PreciseTimer);
  timer_.setInterval(static_cast<int>(levels::kTickMs));
  QObject::connect(&timer_, &QTimer::timeout, [this] { Tick(); });
}

void SolutionPlayer::Start() {
  timer_.start();
}

void SolutionPlayer::Stop() {
  timer_.stop();
}

void SolutionPlayer::Tick() {
  const std::int32_t tick = levels::StepWithScript(game_, script_, next_);
  if (onFrame) {
    // The copy is the receiver's: the game paints on into its own pixels.
    onFrame(ImageOver(levels::ShownPlayfield(canvas_)).copy());
  }
  const levels::PlayEnd end = game_.End();
  if (end != levels::PlayEnd::Running || tick > script_.LastTick() + levels::kTicksAfterLastKey) {
    // Stopped before onEnd, since a receiver may open a dialog whose event loop would otherwise
    // let further ticks in.
    timer_.stop();
    if (onEnd) onEnd(end);
  }
}

}  // namespace korvalo::editor
