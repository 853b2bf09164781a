// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/qt_host.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFileInfo>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTime>
#include <QTimer>
#include <QWidget>

#include "game/form1.h"

namespace korvalo {

namespace {

constexpr int kNameMaxLength = 255;
// The intro rings its bell every half second: the audio stays open over such gaps and closes
// after a longer silence, taking SDL's device watch (ten wake-ups a second) with it.
constexpr int kAudioQuietMs = 1500;

QString Q(const std::string& s) {
  return QString::fromStdString(s);
}

}  // namespace

QtHost::QtHost() {
  audioQuiet_.setSingleShot(true);
  audioQuiet_.setInterval(kAudioQuietMs);
  QObject::connect(&audioQuiet_, &QTimer::timeout, [this] { sound_.CloseAudio(); });
}

QString QtHost::ProgramName() {
  const QString path = QCoreApplication::applicationFilePath();
  return path.isEmpty() ? QStringLiteral("korvalo2") : QFileInfo(path).completeBaseName();
}

void QtHost::ShowMessage(const std::string& text) {
  QMessageBox box(QMessageBox::NoIcon, ProgramName(), Q(text), QMessageBox::Ok, window_);
  box.exec();
}

void QtHost::ShowError(const std::string& text) {
  QMessageBox box(QMessageBox::Critical, ProgramName(), Q(text), QMessageBox::Ok, window_);
  box.exec();
}

bool QtHost::AskYesNo(const std::string& text, const std::string& caption) {
  QMessageBox box(QMessageBox::NoIcon, Q(caption), Q(text), QMessageBox::Yes | QMessageBox::No,
                  window_);
  box.setDefaultButton(QMessageBox::Yes);
  return box.exec() == QMessageBox::Yes;
}

std::string QtHost::InputBox(const std::string& caption, const std::string& prompt,
                             const std::string& preset) {
  QInputDialog dialog(window_);
  dialog.setWindowTitle(Q(caption));
  dialog.setLabelText(Q(prompt));
  dialog.setTextValue(Q(preset));
  if (auto* edit = dialog.findChild<QLineEdit*>()) {
    edit->setMaxLength(kNameMaxLength);
    // Opened with the preset selected, so typing replaces it.
    QTimer::singleShot(0, edit, [edit] { edit->selectAll(); });
  }
  if (dialog.exec() != QDialog::Accepted) return preset;
  return dialog.textValue().left(kNameMaxLength).toStdString();
}

void QtHost::PlaySoundSync(const std::string& file) {
  // A wave that cannot be played gives the default sound, the system bell.
  if (!sound_.PlaySync(file)) QApplication::beep();
  audioQuiet_.start();
}

void QtHost::CloseMainWindow() {
  if (window_ != nullptr) window_->close();
}

WindowSize QtHost::OuterWindowSize() {
  if (window_ == nullptr) return {};
  // In game pixels: an enlarged view (--scale, a dense screen) must not move the edge at which
  // the player counts as gone.
  QSize outer = window_->frameGeometry().size();
  if (gameView_ != nullptr) {
    outer += QSize(TForm1::kClientWidth, TForm1::kClientHeight) - gameView_->size();
  }
  return {outer.width(), outer.height()};
}

std::uint32_t QtHost::TimeOfDayMs() {
  return static_cast<std::uint32_t>(QTime::currentTime().msecsSinceStartOfDay());
}

}  // namespace korvalo
