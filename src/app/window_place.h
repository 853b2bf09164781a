// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

namespace korvalo {

// Whether the desktop lets the program put its windows where it wants and tells it where they
// stand. A Wayland compositor does neither: it places every window itself, a box over the window
// it belongs to, and a window's position reads as nothing the player sees.
bool ProgramPlacesWindows();

// Puts a window, frame and all, in the middle of the whole screen that shows the game's main
// window: on one screen that is the middle of the desktop, and on two the window opens beside the
// game rather than across the gap between them. The cheat console, the final dialog and the
// high-score view open this way each time they are shown. Where the desktop places windows
// itself, the window is only tied to the game's, so that it opens over the game.
void CentreOnGameScreen(QWidget& window, const QWidget* mainWindow);

}  // namespace korvalo
