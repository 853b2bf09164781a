// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/solve_flow.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QMessageBox>
#include <QStatusBar>

#include "editor/editor_window.h"
#include "editor/level_view.h"
#include "editor/solution_run.h"
#include "editor/words.h"
#include "levels/key_script.h"

namespace korvalo::editor {

// Takes a level from the check to a saved solution, one gate after the other: it must load, have
// no faults, and be won by the search. The winning script then plays in the view through run_,
// whose callbacks replace the view's picture and, at the end, offer to save the keys. While a run
// plays the view shows the run's frames, so both ways out of it, Stop and the end callback, put
// the stage's picture back.
SolveFlow::SolveFlow(EditorWindow& window) : window_(window) {}

SolveFlow::~SolveFlow() = default;

void SolveFlow::Solve() {
  // A run still playing would go on drawing into the view behind the search and its boxes.
  Stop();
  if (!window_.Stage().Loads()) {
    QMessageBox::warning(&window_, kAppName, CannotLoadText());
    return;
  }
  if (RefuseFaultyLevel()) return;
  const QString level = window_.WorkCopy();
  QString error;
  const auto solution = SolveWithProgress(&window_, level.toStdString(), &error);
  // Checked before the empty result, because a failure and a cancel both come back without a
  // solution.
  if (!error.isEmpty()) {
    QMessageBox::warning(&window_, kAppName, QStringLiteral("Lösen geht nicht: %1").arg(error));
    return;
  }
  if (!solution) return;  // cancelled
  if (!solution->won) {
    const int left = solution->dotsLeft;
    QMessageBox::information(
        &window_, kAppName,
        QStringLiteral("Keine Lösung gefunden: bei Tick %1 %2 noch %3.")
            .arg(solution->tick)
            .arg(left == 1 ? QStringLiteral("blieb") : QStringLiteral("blieben"))
            .arg(Count(left, QStringLiteral("Punkt"), QStringLiteral("Punkte"))));
    return;
  }
  const std::string keys = levels::KeyScriptText(solution->script);
  const int tick = solution->tick;
  run_ = std::make_unique<SolutionPlayer>(level.toStdString(), solution->script);
  run_->onFrame = [this](const QImage& frame) { window_.View()->SetPicture(frame); };
  // keys and tick are captured by value: the run outlives this function, while solution does not.
  run_->onEnd = [this, keys, tick](levels::PlayEnd) {
    window_.statusBar()->clearMessage();
    OfferToSaveKeys(keys, tick);
    // Put back only after the question is answered, so the won position stays visible behind it.
    window_.View()->SetPicture(window_.Stage().Picture());
  };
  window_.statusBar()->showMessage(QStringLiteral("Die Lösung läuft (Esc hält sie an)."));
  run_->Start();
}

bool SolveFlow::RefuseFaultyLevel() {
  // The search is for levels the check calls sound; on any other it would only run its course
  // to say what the list already says. The first fault is shown, with its item.
  int faults = 0;
  int lostDots = 0;
  int first = -1;
  for (std::size_t i = 0; i < window_.Stage().Problems().size(); ++i) {
    const Problem& p = window_.Stage().Problems()[i];
    // Problems that are not faults stay in the list but do not keep the level from being searched.
    if (!p.fault) continue;
    ++faults;
    if (p.kind == levels::FindingKind::UnreachableDot) ++lostDots;
    if (first < 0) first = static_cast<int>(i);
  }
  if (faults == 0) return false;
  // The index into Problems() is used as the row, so the list must show one row per problem in the
  // same order.
  window_.ProblemList()->setCurrentRow(first);
  // Unreachable dots take precedence over the number of faults: three faults, two of them such
  // dots, are reported as "2 Punkte können", not as "3 Fehler".
  const QString why =
      lostDots > 0 ? QStringLiteral("Das Level kann nicht gewonnen werden: %1 nie gegessen werden.")
                         .arg(lostDots == 1 ? QStringLiteral("1 Punkt kann")
                                            : QStringLiteral("%1 Punkte können").arg(lostDots))
                   : QStringLiteral("Das Level hat %1 Fehler.").arg(faults);
  QMessageBox::information(
      &window_, kAppName,
      why + QStringLiteral(" Lösen sucht erst, wenn die Liste keine Fehler mehr nennt; der "
                           "erste ist markiert."));
  return true;
}

void SolveFlow::Stop() {
  // With nothing playing, the view and status bar are left alone. A stopped run does not call
  // onEnd, so its keys are not offered.
  if (!run_ || !run_->Running()) return;
  run_->Stop();
  window_.statusBar()->clearMessage();
  window_.View()->SetPicture(window_.Stage().Picture());
}

void SolveFlow::OfferToSaveKeys(const std::string& keys, int tick) {
  // The keys win the level as it stands. Beside a file that lacks the last edits, or beside no
  // file at all, they would win nothing: such a level is saved with them.
  const bool levelToo = window_.Path().isEmpty() || window_.Document().Modified();
  QString question = QStringLiteral("Gewonnen nach %1. ")
                         .arg(Count(tick, QStringLiteral("Tick"), QStringLiteral("Ticks")));
  if (window_.Path().isEmpty()) {
    question += QStringLiteral("Das Level und daneben die Tasten der Lösung speichern?");
  } else {
    // Only the last suffix is replaced: "a.b.txt" gets "a.b.keys".
    const QString keysName = QFileInfo(window_.Path()).completeBaseName() + QStringLiteral(".keys");
    question +=
        QStringLiteral("Die Tasten der Lösung als %1 neben dem Level speichern?").arg(keysName);
    if (levelToo) {
      question += QStringLiteral(
          " Das Level wird mit gespeichert: die Lösung gilt für seinen jetzigen Stand.");
    }
  }
  const auto answer = QMessageBox::question(&window_, kAppName, question,
                                            QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes);
  if (answer != QMessageBox::Yes) return;
  // If the level is not saved, no keys are written either, since they would lie beside a level
  // they do not fit.
  if (levelToo && !window_.Save()) return;
  // The path is read after saving, because a level without a file has none before that.
  const QFileInfo level(window_.Path());
  const QString target =
      level.absoluteDir().filePath(level.completeBaseName() + QStringLiteral(".keys"));
  QFile file(target);
  // A short write counts as a failure too, and flush pushes out buffered data so that a full disk
  // shows up here and not unnoticed when the file closes.
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
      file.write(keys.data(), static_cast<qint64>(keys.size())) !=
          static_cast<qint64>(keys.size()) ||
      !file.flush()) {
    QMessageBox::warning(&window_, kAppName,
                         QStringLiteral("Die Datei %1 kann nicht geschrieben werden.")
                             .arg(QFileInfo(target).fileName()));
  }
}

}  // namespace korvalo::editor
