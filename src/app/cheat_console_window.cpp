// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/cheat_console_window.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>

#include "app/dialog_picture.h"
#include "app/window_place.h"
#include "dialogs/cheat_console.h"
#include "game/dispatch.h"
#include "render/fonts.h"
#include "render/qt_pixels.h"

namespace korvalo {

CheatConsoleWindow::CheatConsoleWindow(const PixelCanvas& canvas, TForm2& console, Host& host,
                                       QWidget* parent)
    : QDialog(parent),
      canvas_(canvas),
      console_(console),
      host_(host),
      edit_(new QLineEdit(this)),
      confirm_(new QPushButton(QStringLiteral("bestätigen"), this)),
      leave_(new QPushButton(QStringLiteral("raus"), this)) {
  setWindowTitle(QStringLiteral("Cheat"));
  // An ordinary window the player may resize; the controls keep their places.
  resize(TForm2::kClientWidth, TForm2::kClientHeight);
  setFont(FontFor(kWindowFont));
  setAutoFillBackground(true);
  QPalette black = palette();
  black.setColor(QPalette::Window, Qt::black);
  setPalette(black);

  edit_->setGeometry(ToQRect(TForm2::kEdit1Bounds));
  confirm_->setGeometry(ToQRect(TForm2::kButton2Bounds));
  leave_->setGeometry(ToQRect(TForm2::kButton1Bounds));
  // Return presses the button that has the focus, and "bestätigen" while the edit has it.
  confirm_->setDefault(true);
  confirm_->setAutoDefault(true);
  leave_->setAutoDefault(true);
  setTabOrder(edit_, leave_);
  setTabOrder(leave_, confirm_);

  connect(confirm_, &QPushButton::clicked, this, [this] {
    console_.Edit1 = edit_->text().toStdString();
    Dispatch(host_, [this] { console_.Button2Click(); });
  });
  connect(leave_, &QPushButton::clicked, this,
          [this] { Dispatch(host_, [this] { console_.Button1Click(); }); });
  console_.OnEditReset = [this] {
    edit_->clear();
    edit_->setFocus();
  };
  console_.OnCloseAborted = [this] { done(QDialog::Rejected); };
  console_.OnChanged = [this] { update(); };
}

void CheatConsoleWindow::paintEvent(QPaintEvent* /*event*/) {
  PaintDialogControls(*this, canvas_, {&console_.Label1, &console_.Label2, &console_.Label3});
}

void CheatConsoleWindow::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Coming back from the task bar keeps the place the player left it at.
  if (!event->spontaneous()) CentreOnGameScreen(*this, parentWidget());
  edit_->setFocus();
  Dispatch(host_, [this] { console_.FormShow(); });
}

void CheatConsoleWindow::hideEvent(QHideEvent* event) {
  Dispatch(host_, [this] { console_.FormHide(); });
  QDialog::hideEvent(event);
}

void CheatConsoleWindow::keyPressEvent(QKeyEvent* event) {
  // Escape is the "raus" button here; the close box alone leaves the game as it is.
  if (event->key() == Qt::Key_Escape) {
    leave_->click();
    return;
  }
  QDialog::keyPressEvent(event);
}

}  // namespace korvalo
