// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <functional>
#include <vector>

namespace korvalo::testing {

// Answers the modal boxes one after the other as they open, as the player would, and writes down
// what each one showed.
class ModalPlayer {
 public:
  using Answer = std::function<QString(QWidget* box)>;
  explicit ModalPlayer(std::vector<Answer> answers) : answers_(std::move(answers)) {
    QObject::connect(&timer_, &QTimer::timeout, [this] { Poll(); });
    timer_.start(10);
  }
  QStringList seen;

 private:
  void Poll() {
    QWidget* box = QApplication::activeModalWidget();
    if (box == nullptr || box == answered_ || next_ == answers_.size()) return;
    answered_ = box;
    seen << answers_[next_++](box);
  }

  QTimer timer_;
  std::vector<Answer> answers_;
  std::size_t next_ = 0;
  QPointer<QWidget> answered_;
};

// Presses a key in a message box and tells its caption and text.
inline ModalPlayer::Answer PressInMessageBox(Qt::Key key) {
  return [key](QWidget* box) {
    auto* message = qobject_cast<QMessageBox*>(box);
    if (message == nullptr) return QString("not a message box");
    const QString seen = message->windowTitle() + ": " + message->text();
    QTest::keyClick(message, key);
    return seen;
  };
}

// Types a name over the preset of the name prompt (or cancels it) and tells what it showed.
inline ModalPlayer::Answer TypeName(const QString& name, bool cancel = false) {
  return [name, cancel](QWidget* box) {
    auto* dialog = qobject_cast<QInputDialog*>(box);
    auto* edit = box->findChild<QLineEdit*>();
    if (dialog == nullptr || edit == nullptr) return QString("not the name prompt");
    const QString seen = dialog->windowTitle() + ": " + dialog->labelText() + " [" +
                         edit->selectedText() + "] max " + QString::number(edit->maxLength());
    if (cancel) {
      QTest::keyClick(edit, Qt::Key_Escape);
    } else {
      edit->insert(name);  // replaces the selection, as typing does
      QTest::keyClick(edit, Qt::Key_Return);
    }
    return seen;
  };
}

}  // namespace korvalo::testing
