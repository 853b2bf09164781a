// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/level_view.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

#include "game/figures.h"
#include "game/form1.h"
#include "render/qt_pixels.h"

namespace korvalo::editor {

using levels::Edit;
using levels::ItemKind;
using levels::ItemRef;

namespace {

// Draws the level at a whole-number zoom and turns mouse and key input into edits, which it hands
// out through callbacks while it only reads the document. A press picks a handle or an item and
// stores the start point and bounds; moves and the release measure from that start, so steps never
// add up rounding. Selection, bounds and drag points are kept in level pixels, while the handles'
// boxes are in widget pixels. ShownBounds feeds both the drawn frame and the handles, so they
// follow a drag together.
constexpr int kLevelWidth = TForm1::kClientWidth;
constexpr int kLevelHeight = 360;  // the playfield and its bottom border; the strip is not edited
constexpr int kHandleSide = 7;     // widget pixels

}  // namespace

LevelView::LevelView(QWidget* parent) : QWidget(parent) {
  // Strong focus lets a click or Tab bring the arrow keys here; without mouse tracking, move
  // events come only while a button is down.
  setFocusPolicy(Qt::StrongFocus);
  setMouseTracking(false);
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QSize LevelView::sizeHint() const {
  return {kLevelWidth * zoom_, kLevelHeight * zoom_};
}

void LevelView::SetPicture(const QImage& picture) {
  picture_ = picture;
  update();
}

void LevelView::SetMarked(std::vector<ItemRef> items) {
  marked_ = std::move(items);
  update();
}

void LevelView::SetReach(const std::vector<QRect>& places) {
  // One shade over the union of the places, however many of them overlap.
  reach_ = QImage();
  if (!places.empty()) {
    reach_ = QImage(kLevelWidth, kLevelHeight, QImage::Format_ARGB32_Premultiplied);
    // A new QImage starts with undefined pixels, so it has to be cleared before the places are
    // painted.
    reach_.fill(Qt::transparent);
    QPainter p(&reach_);
    for (const QRect& place : places) p.fillRect(place, QColor(80, 160, 255));
  }
  update();
}

void LevelView::SetZoom(int zoom) {
  // The clamp also keeps zoom_ from reaching 0, by which ToLevel divides. The size is set
  // afterwards because sizeHint reads zoom_.
  zoom_ = std::clamp(zoom, 1, 4);
  setFixedSize(sizeHint());
  updateGeometry();
  update();
}

void LevelView::Select(std::optional<ItemRef> item) {
  // Selecting the same item again is silent, so a callback that sets the selection it was just
  // told of does not loop.
  if (item == selected_) return;
  selected_ = item;
  update();
  if (onSelectionChanged) onSelectionChanged();
}

QPoint LevelView::ToLevel(QPoint widgetPoint) const {
  // Rounds towards minus infinity, since a drag can leave the widget on the left or top. At zoom
  // 2, -1 gives -1 and -3 gives -2; plain division would turn -1 into 0 and make level pixel 0
  // twice as wide as the others.
  auto down = [this](int v) { return v >= 0 ? v / zoom_ : -((-v + zoom_ - 1) / zoom_); };
  return {down(widgetPoint.x()), down(widgetPoint.y())};
}

std::optional<ItemRef> LevelView::ItemAt(QPoint p) const {
  if (doc_ == nullptr) return std::nullopt;
  const auto items = levels::AllItems();
  // The first hit wins, so the order of kinds decides between overlapping items, and within a kind
  // the order of AllItems does.
  for (ItemKind kind : levels::kPickOrder) {
    for (const ItemRef& item : items) {
      if (item.kind != kind || !doc_->Exists(item)) continue;
      const auto r = doc_->Bounds(item);
      if (r && ToQRect(*r).contains(p)) return item;
    }
  }
  return std::nullopt;
}

std::optional<Rect> LevelView::ShownBounds() const {
  if (doc_ == nullptr || !selected_) return std::nullopt;
  if (dragging_) return DragRect(dragTo_);
  return doc_->Bounds(*selected_);
}

Rect LevelView::DragRect(QPoint to) const {
  const QPoint d = to - dragFrom_;
  if (!handle_) {
    // The outline follows the step AllowedMove grants, which need not be the pointer's whole
    // distance.
    const auto [dx, dy] = levels::AllowedMove(*doc_, *selected_, d.x(), d.y());
    return {Add(dragBounds_.Left, dx), Add(dragBounds_.Top, dy), dragBounds_.Width,
            dragBounds_.Height};
  }
  // A handle moves the edges it sits on; a wall keeps at least one pixel each way.
  std::int32_t left = dragBounds_.Left, top = dragBounds_.Top;
  std::int32_t right = dragBounds_.Right(), bottom = dragBounds_.Bottom();
  // An edge dragged past its opposite stops one pixel short instead of turning the wall inside
  // out: with left 50, right 80 and a drag of 40, min(90, 79) gives 79 and a width of 1.
  if (handle_->left) left = std::min(Add(left, d.x()), Sub(right, 1));
  if (handle_->right) right = std::max(Add(right, d.x()), Add(left, 1));
  if (handle_->top) top = std::min(Add(top, d.y()), Sub(bottom, 1));
  if (handle_->bottom) bottom = std::max(Add(bottom, d.y()), Add(top, 1));
  return {left, top, Sub(right, left), Sub(bottom, top)};
}

std::vector<std::pair<LevelView::Handle, QRect>> LevelView::Handles() const {
  std::vector<std::pair<Handle, QRect>> handles;
  if (!selected_ || selected_->kind != ItemKind::Wall) return handles;
  const auto r = ShownBounds();
  if (!r) return handles;
  // QRect built from two points counts both as inside, so w.right() is the scaled Right() itself.
  // A wall at left 10 with width 20 spans 20 to 60 at zoom 2, and its right handles are centred on
  // 60.
  const QRect w(ToWidget({r->Left, r->Top}), ToWidget({r->Right(), r->Bottom()}));
  const int xs[3] = {w.left(), w.center().x(), w.right()};
  const int ys[3] = {w.top(), w.center().y(), w.bottom()};
  for (int row = 0; row < 3; ++row) {
    for (int col = 0; col < 3; ++col) {
      // The middle of the wall has no handle; a press there picks an item as usual.
      if (row == 1 && col == 1) continue;
      const Handle h{col == 0, row == 0, col == 2, row == 2};
      handles.push_back({h, QRect(xs[col] - kHandleSide / 2, ys[row] - kHandleSide / 2, kHandleSide,
                                  kHandleSide)});
    }
  }
  return handles;
}

std::optional<Edit> LevelView::DragEdit(QPoint to) const {
  const QPoint d = to - dragFrom_;
  // No movement gives no edit, which lets the release tell a plain click from a drag and commit
  // nothing for it.
  if (d.isNull() || !selected_) return std::nullopt;
  if (!handle_) return levels::MoveItem(*doc_, *selected_, d.x(), d.y());
  return levels::SetWallBounds(*doc_, selected_->number, DragRect(to));
}

void LevelView::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), Qt::black);
  p.drawImage(QRect(0, 0, picture_.width() * zoom_, picture_.height() * zoom_), picture_);
  p.scale(zoom_, zoom_);

  if (!reach_.isNull()) {
    p.setOpacity(0.35);
    p.drawImage(0, 0, reach_);
    p.setOpacity(1);
  }

  if (doc_ != nullptr) {
    p.setBrush(Qt::NoBrush);
    // The painter is scaled here, so the width is divided by the zoom: the line is 3 widget pixels
    // thick at each zoom, for example 0.75 times 4.
    p.setPen(QPen(QColor(255, 40, 40), 2.0 / zoom_ * 1.5));
    for (const ItemRef& item : marked_) {
      if (const auto r = doc_->Bounds(item)) p.drawRect(ToQRect(*r).adjusted(-2, -2, 2, 2));
    }
  }
  // The frame and handles are drawn in widget pixels, so their lines and boxes keep their size at
  // each zoom.
  p.resetTransform();

  if (const auto r = ShownBounds()) {
    QPen pen(Qt::white, 1, Qt::DashLine);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRect(ToWidget({r->Left, r->Top}), ToWidget({r->Right(), r->Bottom()}))
                   .adjusted(-1, -1, 0, 0));
    p.setPen(Qt::black);
    p.setBrush(Qt::white);
    for (const auto& [h, box] : Handles()) p.drawRect(box);
  }
}

void LevelView::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || doc_ == nullptr) return;
  const QPoint at = event->position().toPoint();
  handle_.reset();
  // Handles come before items, so one that sticks out over a neighbour still resizes the selected
  // wall. The loop runs on after a hit: where the handles of a tiny wall overlap, the last one,
  // nearest the bottom right, wins.
  for (const auto& [h, box] : Handles()) {
    if (box.contains(at)) handle_ = h;
  }
  if (!handle_) Select(ItemAt(ToLevel(at)));
  dragging_ = selected_.has_value();
  dragFrom_ = dragTo_ = ToLevel(at);
  if (selected_) {
    if (const auto r = doc_->Bounds(*selected_)) dragBounds_ = *r;
  }
}

void LevelView::mouseMoveEvent(QMouseEvent* event) {
  if (!dragging_) return;
  const QPoint to = ToLevel(event->position().toPoint());
  // When zoomed in, several widget pixels share one level pixel; moves within it would only repeat
  // the same preview.
  if (to == dragTo_) return;
  dragTo_ = to;
  const auto edit = DragEdit(to);
  if (edit && onPreview) onPreview(*edit);
  update();
}

void LevelView::mouseReleaseEvent(QMouseEvent* event) {
  if (!dragging_ || event->button() != Qt::LeftButton) return;
  dragTo_ = ToLevel(event->position().toPoint());
  // The edit is worked out before handle_ is reset, because DragEdit uses it to choose between
  // moving and resizing.
  const auto edit = DragEdit(dragTo_);
  // Cleared before the callbacks, so that ShownBounds reads the document again if they ask for it.
  dragging_ = false;
  handle_.reset();
  if (edit) {
    if (onCommit) onCommit(*edit);
  } else if (onPreview) {
    onPreview({});  // back where it started: the level as it is
  }
  update();
}

void LevelView::keyPressEvent(QKeyEvent* event) {
  const std::int32_t step = event->modifiers() & Qt::ShiftModifier ? kPlayerStep : 1;
  QPoint d;
  switch (event->key()) {
    case Qt::Key_Left:
      d = {-step, 0};
      break;
    case Qt::Key_Right:
      d = {step, 0};
      break;
    case Qt::Key_Up:
      d = {0, -step};
      break;
    case Qt::Key_Down:
      d = {0, step};
      break;
    default:
      // Other keys go to the base class, which leaves them unhandled for the parent to take.
      QWidget::keyPressEvent(event);
      return;
  }
  if (selected_ && doc_ != nullptr && onCommit) {
    // A nudge has no preview: each key event, auto-repeat included, is committed as an edit of its
    // own.
    onCommit(levels::MoveItem(*doc_, *selected_, d.x(), d.y()));
  }
}

}  // namespace korvalo::editor
