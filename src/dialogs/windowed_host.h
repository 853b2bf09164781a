// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/host.h"

namespace korvalo {

// How a host puts the windows around the main one before the player: as windows of its toolkit
// or as boxes of a page. Each one shows its form of GameWindows.
class WindowFaces {
 public:
  virtual ~WindowFaces() = default;

  // The cheat console, modal: returns when it is closed.
  virtual void ShowCheatConsole() = 0;
  // The final result dialog, not modal.
  virtual void ShowFinalResult() = 0;
  // The high-score view, not modal.
  virtual void ShowHighScoreView() = 0;
};

// A host whose windows around the main one are those of the game wired to it (GameWindows).
// Before that, or after the game is gone, asking for them shows nothing.
class WindowedHost : public Host {
 public:
  void ShowCheatConsole() final;
  void ShowHighScoreView() final;
  void ShowFinalResult() final;

 private:
  friend class GameWindows;
  WindowFaces* faces_ = nullptr;
};

}  // namespace korvalo
