// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QTest>
#include <memory>

#include "app/game_app.h"
#include "dialogs/settings_store.h"

namespace korvalo::testing {

// The whole game with its table in memory, its window shown and given a moment to settle.
struct ShownGameApp {
  ShownGameApp() : app({}, std::make_unique<MemorySettingsStore>()) {
    app.Window().show();
    QTest::qWait(20);
  }
  GameApp app;
};

}  // namespace korvalo::testing
