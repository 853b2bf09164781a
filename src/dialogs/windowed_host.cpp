// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "dialogs/windowed_host.h"

namespace korvalo {

void WindowedHost::ShowCheatConsole() {
  if (faces_) faces_->ShowCheatConsole();
}

void WindowedHost::ShowHighScoreView() {
  if (faces_) faces_->ShowHighScoreView();
}

void WindowedHost::ShowFinalResult() {
  if (faces_) faces_->ShowFinalResult();
}

}  // namespace korvalo
