// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "start/program_start.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QWindow>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace korvalo {

namespace {

// A message handler takes no context of its own: the guard's state lives here while it is held.
const char* guardedProgram = nullptr;
QtMessageHandler previousHandler = nullptr;
std::vector<QString> heldMessages;

void HoldOrStop(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type == QtFatalMsg) {
    std::fprintf(stderr,
                 "%s: keine Anzeige gefunden: das Programm braucht eine grafische Sitzung "
                 "(DISPLAY oder WAYLAND_DISPLAY).\n",
                 guardedProgram);
    std::fflush(stderr);
    std::_Exit(1);
  }
  heldMessages.push_back(message);
}

// Ends the program once the object it watches has painted.
class QuitAfterFirstPaint : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      watched->removeEventFilter(this);
      QTimer::singleShot(0, QCoreApplication::instance(), &QCoreApplication::quit);
    }
    return false;
  }
};

// Watches every window of the program; a modal one is answered once per showing, after the
// exposure that put its first frame on the screen.
class BoxAnswerer : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject* watched, QEvent* event) override {
    const QEvent::Type type = event->type();
    if (type != QEvent::Show && type != QEvent::Expose) return false;
    auto* window = qobject_cast<QWindow*>(watched);
    if (window == nullptr || window->modality() == Qt::NonModal) return false;
    if (type == QEvent::Show) {
      window->setProperty(kAnswered, false);
    } else if (window->isExposed() && !window->property(kAnswered).toBool()) {
      window->setProperty(kAnswered, true);
      // Queued: the exposure paints and sends the frame before the key comes. Pressed again
      // while the box stays open, should a press go nowhere on a busy machine. The timer is the
      // answerer's, not the box's: answering may delete the box mid-press.
      auto* press = new QTimer(this);
      QObject::connect(press, &QTimer::timeout, this, [press, box = QPointer<QWindow>(window)] {
        if (box.isNull() || !box->isVisible()) {
          press->deleteLater();
          return;
        }
        press->setInterval(kPressAgainMs);
        // A box opened over this one is answered first, as a player would.
        if (QGuiApplication::modalWindow() != box) return;
        for (const QEvent::Type key : {QEvent::KeyPress, QEvent::KeyRelease}) {
          if (box.isNull()) return;
          QKeyEvent event(key, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
          QCoreApplication::sendEvent(box, &event);
        }
      });
      press->start(0);
    }
    return false;
  }

 private:
  static constexpr const char* kAnswered = "korvaloBoxAnswered";
  static constexpr int kPressAgainMs = 500;
};

}  // namespace

const char* ProgramVersion() {
  return KORVALO_VERSION;
}

std::optional<int> AnswerHelpOrVersion(const std::vector<std::string>& args, const char* program,
                                       const char* usage) {
  for (const std::string& a : args) {
    if (a == "--help" || a == "-h") {
      std::fputs(usage, stdout);
      return 0;
    }
    if (a == "--version") {
      std::printf("%s %s\n", program, ProgramVersion());
      return 0;
    }
  }
  return std::nullopt;
}

DisplayGuard::DisplayGuard(const char* program) {
  guardedProgram = program;
  previousHandler = qInstallMessageHandler(HoldOrStop);
}

DisplayGuard::~DisplayGuard() {
  qInstallMessageHandler(previousHandler);
  guardedProgram = nullptr;
  for (const QString& m : heldMessages) std::fprintf(stderr, "%s\n", qPrintable(m));
  heldMessages.clear();
}

void QuitAfterFirstPaintFromEnvironment(QObject& view) {
  if (!qEnvironmentVariableIsSet("KORVALO_QUIT_AFTER_FIRST_FRAME")) return;
  view.installEventFilter(new QuitAfterFirstPaint(&view));
}

void AnswerBoxesFromEnvironment() {
  if (!qEnvironmentVariableIsSet("KORVALO_ANSWER_BOXES")) return;
  QCoreApplication* app = QCoreApplication::instance();
  app->installEventFilter(new BoxAnswerer(app));
}

}  // namespace korvalo
