// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSize>
#include <memory>
#include <optional>

#include "dialogs/settings_store.h"

namespace korvalo {

// The sizes the menu "Ansicht" offers: "Größe 1×" to "Größe 4×".
inline constexpr int kMenuScales = 4;

// How the main window shows the game, as the player last chose it from the menu "Ansicht".
struct ViewChoice {
  int scale = 1;
  bool fullScreen = false;
  friend bool operator==(const ViewChoice&, const ViewChoice&) = default;
};

// The player's choice of "Ansicht" between runs: kept in a group of its own ("2.0/Ansicht", values
// "Groesse" and "Vollbild") in the settings store beside the high-score table, written under the
// store's lock and through its safe save, never touching the table's own values. The "Optionen" are
// not kept.
class ViewSettings {
 public:
  // Without a store nothing is read or kept.
  explicit ViewSettings(std::unique_ptr<SettingsStore> store = nullptr);

  // What the last run chose. A size that is missing or cannot be used is left out, a full screen
  // that cannot be used reads as off; either is noted on the standard error (unless told to stay
  // quiet, for a look before the one that counts), never fatal.
  struct Stored {
    std::optional<int> scale;
    bool fullScreen = false;
  };
  enum class Problems { kNoted, kQuiet };
  Stored Load(Problems problems = Problems::kNoted);
  // A choice that cannot be saved (a read-only folder, a full disk) is noted on the standard
  // error; the game goes on with it for this run.
  void Save(const ViewChoice& choice);

 private:
  std::optional<std::string> Read(const char* name, Problems problems);
  std::unique_ptr<SettingsStore> store_;
};

// The size a first start takes: the largest menu size whose client area (565·N × 434·N) plus the
// menu bar fits within two thirds of the screen's free height and within its free width, all in
// the desktop's logical pixels; 1 on a screen too small even for that.
int FirstStartScale(QSize freeArea, int menuBarHeight);

}  // namespace korvalo
