// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/pad_input.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "app/game_app.h"
#include "dialogs/settings_store.h"
#include "pad/virtual_pad.h"
#include "platform/key_codes.h"

namespace korvalo {
namespace {

using testing::SdlJoysticks;
using testing::VirtualPad;

constexpr Sint16 kFull = 32767;
constexpr int kWaitMs = 5000;

// Waits, taking events, until `holds` does; false when it does not within a few seconds.
template <typename Predicate>
bool Eventually(Predicate holds) {
  return QTest::qWaitFor(holds, kWaitMs);
}

// A made-up /dev/input and /sys/class/input, in which a pad is plugged in and pulled out as the
// kernel would show it.
class InputFolders {
 public:
  PadPlaces Places() const {
    return {devices_.path().toStdString(), inputClass_.path().toStdString()};
  }
  void PlugIn() {
    QDir(inputClass_.path()).mkpath(QStringLiteral("event5/device/capabilities"));
    QFile keys(inputClass_.filePath(QStringLiteral("event5/device/capabilities/key")));
    ASSERT_TRUE(keys.open(QIODevice::WriteOnly));
    keys.write("7fdb000000000000 0 0 0 0\n");  // a gamepad's buttons
    keys.close();
    QFile node(devices_.filePath(QStringLiteral("event5")));
    ASSERT_TRUE(node.open(QIODevice::WriteOnly));
  }
  void PullOut() {
    QDir(inputClass_.filePath(QStringLiteral("event5"))).removeRecursively();
    QFile::remove(devices_.filePath(QStringLiteral("event5")));
  }

 private:
  QTemporaryDir devices_;
  QTemporaryDir inputClass_;
};

// The game in test mode on the first level, its window active, with pads as in the program. The
// test's own share of SDL (SdlJoysticks) starts first, as its virtual pads need it.
struct GameWithPads {
  explicit GameWithPads(const PadPlaces& places)
      : app({"T", KORVALO_GAME_DATA_DIR "/lev1.kvl"}, std::make_unique<MemorySettingsStore>()),
        pads([this](std::uint16_t key) { app.Window().PadKey(key); }, places) {
    app.Window().show();
    app.Window().activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&app.Window()));
  }
  GameApp app;
  PadInput pads;
};

TEST(PadInput, WithoutAPadNothingRunsAndAPadPluggedInSteersTheSmiley) {
  SdlJoysticks sdl;
  InputFolders folders;
  GameWithPads game(folders.Places());
  TForm1& form = game.app.Form();
  game.pads.Start();
  EXPECT_FALSE(game.pads.Polling()) << "no pad, no polling";
  EXPECT_FALSE(game.pads.GetPads().Running()) << "no pad, SDL's game controllers not started";

  VirtualPad pad(VirtualPad::Kind::Known);
  folders.PlugIn();
  ASSERT_TRUE(Eventually([&] { return game.pads.GetPads().Open() == 1; }));
  EXPECT_TRUE(game.pads.Polling());

  const std::int32_t x = form.PlayerX;
  pad.Stick(-kFull, 0);
  ASSERT_TRUE(Eventually([&] { return form.PlayerDX == -7; })) << form.PlayerDX;
  EXPECT_EQ(form.PlayerDY, 0);
  ASSERT_TRUE(Eventually([&] { return form.PlayerX < x; }));
  pad.Stick(0, 0);
  pad.Button(SDL_CONTROLLER_BUTTON_A, true);
  ASSERT_TRUE(Eventually([&] { return form.PlayerDX == 0; })) << form.PlayerDX;

  pad.Button(SDL_CONTROLLER_BUTTON_START, true);
  ASSERT_TRUE(Eventually([&] { return form.pause.Visible(); }));
  EXPECT_FALSE(form.Timer1.Enabled());
  // Letting go of Start sends nothing: the pause stays while the stick's next key comes through.
  pad.Button(SDL_CONTROLLER_BUTTON_START, false);
  pad.Stick(kFull, 0);
  ASSERT_TRUE(Eventually([&] { return form.PlayerDX == 7; })) << form.PlayerDX;
  EXPECT_TRUE(form.pause.Visible());
  pad.Button(SDL_CONTROLLER_BUTTON_START, true);
  ASSERT_TRUE(Eventually([&] { return !form.pause.Visible(); }));
  EXPECT_TRUE(form.Timer1.Enabled());

  // Pulled out: let go, and SDL's game controllers stop again.
  pad.Unplug();
  folders.PullOut();
  ASSERT_TRUE(Eventually([&] { return game.pads.GetPads().Open() == 0; }))
      << game.pads.GetPads().Open();
  ASSERT_TRUE(Eventually([&] { return !game.pads.Polling(); }));
  EXPECT_FALSE(game.pads.GetPads().Running());
}

TEST(PadInput, APadPresentAtTheStartIsTakenUp) {
  SdlJoysticks sdl;
  InputFolders folders;
  VirtualPad pad(VirtualPad::Kind::Unknown);
  folders.PlugIn();
  GameWithPads game(folders.Places());
  game.pads.Start();
  EXPECT_TRUE(game.pads.Polling());
  EXPECT_EQ(game.pads.GetPads().Open(), 1U);
  pad.Hat(SDL_HAT_RIGHTDOWN);
  ASSERT_TRUE(Eventually([&] { return game.app.Form().PlayerDX == 7; }))
      << game.app.Form().PlayerDX;
  EXPECT_EQ(game.app.Form().PlayerDY, 7);
}

// A pad's keys reach the game where the keyboard's would: not while a box is open over the window.
TEST(PadInput, APadsKeyWaitsForTheBoxToClose) {
  InputFolders folders;
  GameWithPads game(folders.Places());
  MainWindow& window = game.app.Window();
  TForm1& form = game.app.Form();
  QMessageBox box(QMessageBox::Information, QStringLiteral("korvalo2"), QStringLiteral("Pause"),
                  QMessageBox::Ok, &window);
  box.open();
  ASSERT_EQ(QApplication::activeModalWidget(), &box);
  window.PadKey(VK_RIGHT);
  EXPECT_EQ(form.PlayerDX, 0) << "taken while the box was open";
  box.close();
  ASSERT_TRUE(Eventually([&] { return window.isActiveWindow(); }));
  window.PadKey(VK_RIGHT);
  EXPECT_EQ(form.PlayerDX, 7);
}

}  // namespace
}  // namespace korvalo
