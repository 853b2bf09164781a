#include "app/game_view.h"

#include <QPaintEvent>
#include <QPainter>

#include <cstdio>

#include "app/startup_clock.h"
#include "game/form1.h"
#include "render/surface.h"
#include "render/window_composer.h"

namespace korvalo {

GameView::GameView(const TForm1& form, Surface& surface, QWidget* parent)
    : QWidget(parent), form_(form), surface_(surface) {
  setFixedSize(TForm1::kClientWidth, TForm1::kClientHeight);
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFocusPolicy(Qt::StrongFocus);
  surface_.OnDirty = [this](const QRect& area) { update(area); };
}

void GameView::paintEvent(QPaintEvent* event) {
  QPainter p(this);
  for (const QRect& area : event->region()) ComposeWindow(p, form_, surface_, area);
  if (!firstFramePainted_) {
    firstFramePainted_ = true;
    // For measuring start-up: how long from exec to the first painted frame.
    if (qEnvironmentVariableIsSet("KORVALO_REPORT_FIRST_FRAME")) {
      std::fprintf(stderr, "first frame after %.1f ms\n", MillisecondsSinceProcessStart());
    }
  }
}

}  // namespace korvalo
