// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMenuBar>
#include <QScreen>
#include <algorithm>

#include "app/main_window.h"

namespace korvalo::testing {

// The largest of the menu's sizes whose window, frame and menu bar included, the free area of the
// window's screen holds; 1 when none does.
inline int LargestSizeThatFits(const MainWindow& window) {
  const QSize frame = window.frameGeometry().size() - window.geometry().size();
  const QSize free = window.screen()->availableGeometry().size();
  for (int scale = kMenuScales; scale > 1; --scale) {
    const QSize outer = QSize(565, 434) * scale + frame + QSize(0, window.menuBar()->height());
    if (outer.width() <= free.width() && outer.height() <= free.height()) return scale;
  }
  return 1;
}

// The size a start shows when `stored` was kept: that size, or the largest this screen holds.
inline int SizeAtStart(const MainWindow& window, int stored) {
  return std::min(stored, LargestSizeThatFits(window));
}

}  // namespace korvalo::testing
