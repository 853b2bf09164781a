#include "app/game_view.h"

#include <QPaintEvent>
#include <QPainter>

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
}

}  // namespace korvalo
