// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QWidget>
#include <functional>
#include <optional>
#include <vector>

#include "levels/level_document.h"

namespace korvalo::editor {

// The level at a zoom of 1 to 4: its picture, the selected item with its handles, the items the
// check found fault with and, when asked, the places the player can reach. Click selects, a drag
// moves or (on a wall's handle) resizes, the arrow keys nudge by 1 pixel and with Shift by 7.
class LevelView : public QWidget {
 public:
  explicit LevelView(QWidget* parent = nullptr);

  // What the view edits; it is read for hit tests and to make edits, never changed here.
  void SetDocument(const levels::LevelDocument* doc) { doc_ = doc; }
  void SetPicture(const QImage& picture);
  void SetMarked(std::vector<levels::ItemRef> items);
  void SetReach(const std::vector<QRect>& places);
  void SetZoom(int zoom);
  int Zoom() const { return zoom_; }

  std::optional<levels::ItemRef> Selected() const { return selected_; }
  void Select(std::optional<levels::ItemRef> item);

  // A drag shows its edit as it goes (preview) and makes it once on release (commit); a drag
  // that ends where it began previews an edit without writes.
  std::function<void(const levels::Edit&)> onPreview;
  std::function<void(const levels::Edit&)> onCommit;
  std::function<void()> onSelectionChanged;

  // The topmost item under a point of the level.
  std::optional<levels::ItemRef> ItemAt(QPoint levelPoint) const;
  // Where a point of the level is in the widget, and back.
  QPoint ToWidget(QPoint levelPoint) const { return levelPoint * zoom_; }
  QPoint ToLevel(QPoint widgetPoint) const;

  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  // Which edges of a wall a handle moves: left, top, right, bottom.
  struct Handle {
    bool left, top, right, bottom;
  };
  std::vector<std::pair<Handle, QRect>> Handles() const;
  std::optional<levels::Edit> DragEdit(QPoint to) const;
  // Where the selected item is shown: where a drag under way puts it, else where it is.
  std::optional<Rect> ShownBounds() const;
  Rect DragRect(QPoint to) const;

  const levels::LevelDocument* doc_ = nullptr;
  QImage picture_;
  std::vector<levels::ItemRef> marked_;
  QImage reach_;  // the places the player can reach, in one colour on clear ground
  int zoom_ = 2;
  std::optional<levels::ItemRef> selected_;

  // The drag under way.
  bool dragging_ = false;
  std::optional<Handle> handle_;
  QPoint dragFrom_;
  Rect dragBounds_;
  QPoint dragTo_;
};

}  // namespace korvalo::editor
