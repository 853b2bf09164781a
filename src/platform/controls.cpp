// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/controls.h"

#include <algorithm>

namespace korvalo {

// Setters return early on an equal value; otherwise they store it first and notify after, because
// the observer reads the control's new state during the call.
void TControl::SetBounds(const Rect& r) {
  if (r == bounds_) return;
  const Rect before = bounds_;
  bounds_ = r;
  Notify(before);
}

void TControl::SetVisible(bool v) {
  if (v == visible_) return;
  visible_ = v;
  // Goes round LookChanged, which would stay silent on hiding because visible_ is already false.
  Notify(bounds_);
}

void TControl::Notify(const Rect& before) {
  if (observer_ == nullptr) return;
  Rect client = before;
  if (parent_ != nullptr) {
    // The parent's present place is added: a child once at 5 in a parent at 100 reports 105.
    const Rect p = parent_->ClientBounds();
    client.Left = Add(p.Left, before.Left);
    client.Top = Add(p.Top, before.Top);
  }
  observer_->ControlChanged(*this, client);
}

Rect TControl::ClientBounds() const {
  if (parent_ == nullptr) return bounds_;
  const Rect p = parent_->ClientBounds();
  return {Add(p.Left, bounds_.Left), Add(p.Top, bounds_.Top), bounds_.Width, bounds_.Height};
}

void TShape::SetShape(ShapeFigure figure) {
  if (figure == look_.figure) return;
  look_.figure = figure;
  LookChanged();
}

void TShape::SetBrushColor(TColor color) {
  if (color == look_.brush) return;
  look_.brush = color;
  LookChanged();
}

void TLabel::SetCaption(const std::string& caption) {
  if (caption == caption_) return;
  caption_ = caption;
  LookChanged();
}

void TProgressBar::SetPosition(int position) {
  // Clamped before comparing, so asking for 120 when already at a maximum of 100 notifies nobody.
  position = std::clamp(position, min_, max_);
  if (position == position_) return;
  position_ = position;
  LookChanged();
}

}  // namespace korvalo
