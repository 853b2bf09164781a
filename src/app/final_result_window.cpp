// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/final_result_window.h"

#include "app/dialog_picture.h"
#include "app/window_place.h"
#include "dialogs/final_result.h"
#include "game/dispatch.h"

namespace korvalo {

// The dialog's digits redraw themselves; the window follows.
class LedRepaint : public ControlObserver {
 public:
  // Holds a plain reference, so the window must outlive this observer; the window owns it through
  // repaint_.
  explicit LedRepaint(QWidget& window) : window_(window) {}
  void ControlChanged(const TControl&, const Rect&) override { window_.update(); }

 private:
  QWidget& window_;
};

FinalResultWindow::FinalResultWindow(const PixelCanvas& canvas, TForm3& dialog, Host& host,
                                     const QWidget* gameWindow)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      canvas_(canvas),
      dialog_(dialog),
      host_(host),
      gameWindow_(gameWindow),
      repaint_(std::make_unique<LedRepaint>(*this)) {
  setFixedSize(TForm3::kClientWidth, TForm3::kClientHeight);
  // Qt no longer clears the background before a paint, so paintEvent has to cover the whole client
  // area, which the full-size picture does.
  setAttribute(Qt::WA_OpaquePaintEvent);
  for (TLED* led : dialog_.Row) led->SetObserver(repaint_.get());
  dialog_.OnHide = [this] { hide(); };
}

FinalResultWindow::~FinalResultWindow() {
  // The digits belong to the dialog, which this class only refers to; left attached, they would
  // call a destroyed observer on their next change.
  for (TLED* led : dialog_.Row) led->SetObserver(nullptr);
}

void FinalResultWindow::paintEvent(QPaintEvent* /*event*/) {
  // The labels and digits in their stored places.
  PaintDialogControls(*this, canvas_, dialog_.Controls());
}

void FinalResultWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  CentreOnGameScreen(*this, gameWindow_);
  // Runs after the window is placed, and through Dispatch like the game's other handlers, not as a
  // direct call.
  Dispatch(host_, [this] { dialog_.FormShow(); });
}

}  // namespace korvalo
