// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>

#include "render/fonts.h"
#include "second_process.h"

int main(int argc, char** argv) {
  if (const std::optional<int> exitCode = korvalo::RunSecondProcessIfAsked()) return *exitCode;
  // The test binary also runs at build time to list its tests, without the test's environment.
  if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication app(argc, argv);
  korvalo::InstallFontStandIns();
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
