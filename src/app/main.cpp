// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QApplication>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/app_icon.h"
#include "app/game_app.h"
#include "app/game_view.h"
#include "app/linked_level.h"
#include "app/pad_input.h"
#include "app/qt_settings_store.h"
#include "app/view_settings.h"
#include "render/fonts.h"
#include "start/dialog_language.h"
#include "start/program_start.h"

namespace {

constexpr int kUsageError = 2;
constexpr const char* kScaleVariable = "KORVALO_SCALE";

constexpr const char* kUsage =
    "Aufruf: korvalo2 [--scale N] [T LEVELDATEI | T LINK]\n"
    "       korvalo2 --help | --version\n"
    "\n"
    "Korvalo 2, das Labyrinthspiel.\n"
    "  T LEVELDATEI  beginnt sofort mit dieser Leveldatei (ein Testspiel)\n"
    "  T LINK        ebenso mit dem Level eines Level-Links (…#level=…) oder seines Codes\n"
    "  --scale N     zeigt das Fenster N-fach vergrößert, N von 1 bis 8\n"
    "                (auch KORVALO_SCALE=N in der Umgebung)\n"
    "  --help, -h    zeigt diese Hilfe\n"
    "  --version     zeigt die Version\n";

// The enlargement asked for on this run: "--scale N" first, then KORVALO_SCALE; nothing when
// neither is given, and the window then takes the size the player chose from the menu before.
// A bad option stops the program; a bad variable, which may sit in a session for good, is only
// noted.
struct ScaleRequest {
  bool valid = true;
  std::optional<int> scale;
};

ScaleRequest RequestedScale(std::vector<std::string>& args, bool quiet = false) {
  const korvalo::ScaleOption option = korvalo::TakeScaleOption(args);
  if (option.given) {
    const std::optional<int> scale = korvalo::ParseScale(option.value);
    if (!scale && !quiet) {
      std::fprintf(stderr, "korvalo2: --scale takes a whole number from 1 to %d, not '%s'\n",
                   korvalo::kMaxScale, option.value.c_str());
    }
    return {scale.has_value(), scale};
  }
  const char* variable = std::getenv(kScaleVariable);
  if (variable == nullptr || *variable == '\0') return {};
  const std::optional<int> scale = korvalo::ParseScale(variable);
  if (!scale && !quiet) {
    std::fprintf(stderr, "korvalo2: ignoring %s='%s', not a whole number from 1 to %d\n",
                 kScaleVariable, variable, korvalo::kMaxScale);
  }
  return {true, scale};
}

// What the window will show first, known before the display is opened: the size asked for, or
// the size or full screen kept from the last run. Read quietly: the reading that counts, with its
// messages, comes once the window is built.
korvalo::StartView StartViewBeforeDisplay(std::vector<std::string> args) {
  if (const std::optional<int> asked = RequestedScale(args, true).scale) return {asked, false};
  korvalo::ViewSettings kept(std::make_unique<korvalo::QtSettingsStore>());
  const korvalo::ViewSettings::Stored stored = kept.Load(korvalo::ViewSettings::Problems::kQuiet);
  return {stored.scale, stored.fullScreen};
}

}  // namespace

int main(int argc, char** argv) {
  // The menu bar belongs inside the window, where the window's size counts it. Asking the desktop
  // for a global menu bar would also connect to the session bus, or start one, before the
  // first frame.
  QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
  if (const auto done = korvalo::AnswerHelpOrVersion({argv + 1, argv + argc}, "korvalo2", kUsage)) {
    return *done;
  }
  korvalo::ChooseFrameTransport(StartViewBeforeDisplay({argv + 1, argv + argc}));
  std::optional<korvalo::DisplayGuard> noDisplay(std::in_place, "korvalo2");
  QApplication app(argc, argv);
  noDisplay.reset();
  // How the desktop ties the window to the installed launcher and its icon.
  QGuiApplication::setDesktopFileName(QStringLiteral("io.github.korvalo.Korvalo2"));
  QApplication::setWindowIcon(korvalo::AppIcon());
  korvalo::AnswerBoxesFromEnvironment();
  std::vector<std::string> args(argv + 1, argv + argc);
  const ScaleRequest scale = RequestedScale(args);
  if (!scale.valid) return kUsageError;
  korvalo::LinkedLevel linked;
  if (std::string why; !linked.Resolve(args, why)) {
    std::fprintf(stderr, "korvalo2: %s\n", why.c_str());
    return kUsageError;
  }
  korvalo::InstallFontStandIns();
  korvalo::InstallDialogLanguage();
  // The window's size is kept beside the high-score table, in a store of its own.
  korvalo::GameApp game(args, std::make_unique<korvalo::QtSettingsStore>(),
                        std::make_unique<korvalo::QtSettingsStore>());
  korvalo::QuitAfterFirstPaintFromEnvironment(*game.Window().View());
  // Pads steer as the keys do, through the same handler.
  korvalo::PadInput pads([&game](std::uint16_t key) { game.Window().PadKey(key); });
  pads.StartAfterFirstFrame(*game.Window().View());
  game.Window().ShowAtStart(scale.scale);
  return QApplication::exec();
}
