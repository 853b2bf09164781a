// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "dialogs/game_windows.h"

#include <utility>

namespace korvalo {

// Builds the four forms on the caller's services and links the host to the faces for as long as
// they live; form1 comes first because form2 and form3 keep references to it.
GameWindows::GameWindows(GameWindowsServices services)
    : form1(Form1Services{services.timers, services.host, services.canvas, services.random,
                          services.scores, std::move(services.args), std::move(services.dataDir)}),
      form2(form1, services.timers, std::move(services.accessCode)),
      form3(form1, services.timers),
      form4(services.scores),
      host_(services.host) {
  // Points at the caller's object, not into the by-value services, so it stays valid after the
  // constructor returns.
  host_.faces_ = &services.faces;
}

GameWindows::~GameWindows() {
  host_.faces_ = nullptr;
}

void GameWindows::FormCreate() {
  form1.FormCreate();
  form2.FormCreate();
}

}  // namespace korvalo
