// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/window_place.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace korvalo {

bool ProgramPlacesWindows() {
  // "wayland", and its variants such as "wayland-egl".
  return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

void CentreOnGameScreen(QWidget& window, const QWidget* mainWindow) {
  if (!ProgramPlacesWindows()) {
    // Called as the window shows, before the desktop learns of it: a window that has no owner of
    // its own (the final dialog) is given the game's, which the compositor places it over.
    QWindow* own = window.windowHandle();
    QWindow* game = mainWindow != nullptr ? mainWindow->windowHandle() : nullptr;
    if (own != nullptr && game != nullptr && own->transientParent() == nullptr) {
      own->setTransientParent(game);
    }
    return;
  }
  const QScreen* screen = mainWindow != nullptr ? mainWindow->screen() : nullptr;
  if (screen == nullptr) screen = QGuiApplication::primaryScreen();
  if (screen == nullptr) return;
  const QRect area = screen->geometry();
  const QSize outer = window.frameGeometry().size();
  window.move(area.left() + (area.width() - outer.width()) / 2,
              area.top() + (area.height() - outer.height()) / 2);
}

}  // namespace korvalo
