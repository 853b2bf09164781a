// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/key_recorder.h"

class QObject;

namespace korvalo {

class TForm1;

// Gives the main window a recorder when the environment variable KORVALO_RECORD names a file;
// it lives as long as the window and counts the paused game's time on the wall clock.
void AttachKeyRecorderFromEnvironment(QObject& window, TForm1& form);
// The window's recorder, or null when nothing is recorded.
KeyRecorder* KeyRecorderOf(QObject& window);

}  // namespace korvalo
