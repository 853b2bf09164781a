// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/final_result_window.h"

#include <QPainter>

#include "app/window_place.h"
#include "dialogs/final_result.h"
#include "game/dispatch.h"
#include "render/control_painter.h"
#include "render/surface.h"

namespace korvalo {

// The dialog's digits redraw themselves; the window follows.
class LedRepaint : public ControlObserver {
 public:
  explicit LedRepaint(QWidget& window) : window_(window) {}
  void ControlChanged(const TControl&, const Rect&) override { window_.update(); }

 private:
  QWidget& window_;
};

FinalResultWindow::FinalResultWindow(TForm3& dialog, Host& host, const QWidget* gameWindow)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      dialog_(dialog),
      host_(host),
      gameWindow_(gameWindow),
      repaint_(std::make_unique<LedRepaint>(*this)) {
  setFixedSize(TForm3::kClientWidth, TForm3::kClientHeight);
  setAttribute(Qt::WA_OpaquePaintEvent);
  for (TLED* led : dialog_.Row) led->SetObserver(repaint_.get());
  dialog_.OnHide = [this] { hide(); };
}

FinalResultWindow::~FinalResultWindow() {
  for (TLED* led : dialog_.Row) led->SetObserver(nullptr);
}

void FinalResultWindow::paintEvent(QPaintEvent* /*event*/) {
  QPainter p(this);
  p.fillRect(rect(), Qt::black);
  // The labels and digits in their stored places.
  for (const TControl* c : dialog_.Controls()) {
    const QRect at = ToQRect(c->Bounds());
    if (c->Kind() == ControlKind::Led) {
      PaintLed(p, static_cast<const TLED&>(*c), at);
    } else if (c->Kind() == ControlKind::Label) {
      PaintLabel(p, static_cast<const TLabel&>(*c), at);
    }
  }
}

void FinalResultWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  CentreOnGameScreen(*this, gameWindow_);
  Dispatch(host_, [this] { dialog_.FormShow(); });
}

}  // namespace korvalo
