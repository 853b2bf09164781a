// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pad/input_devices.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "pad/temp_folder.h"

namespace korvalo {
namespace {

namespace fs = std::filesystem;

// Key capabilities written as the kernel writes them on a 64-bit machine, for devices of each kind.
constexpr const char* kGamepad = "7fdb000000000000 0 0 0 0";      // BTN_SOUTH .. BTN_THUMBR
constexpr const char* kJoystick = "ffff00000000 0 0 0 0";         // BTN_TRIGGER .. BTN_DEAD
constexpr const char* kHappyButtons = "f 0 0 0 0 0 0 0 0 0 0 0";  // BTN_TRIGGER_HAPPY1..4
constexpr const char* kMouse = "1f0000 0 0 0 0";                  // BTN_LEFT .. BTN_EXTRA
constexpr const char* kTouchpad = "6420 30000 0 0 0 0";           // BTN_LEFT, BTN_TOOL_FINGER ..
constexpr const char* kKeyboard = "fffffffffffffffe";             // KEY_ESC .. KEY_F10 ...

TEST(InputDevices, APadIsKnownByItsButtons) {
  struct Case {
    const char* what;
    const char* keys;
    bool pad;
  };
  for (const Case& c : {Case{"gamepad", kGamepad, true}, Case{"joystick", kJoystick, true},
                        Case{"d-pad as extra buttons", kHappyButtons, true},
                        Case{"mouse", kMouse, false}, Case{"touch pad", kTouchpad, false},
                        Case{"keyboard", kKeyboard, false}, Case{"nothing", "0", false},
                        Case{"empty", "", false}, Case{"not hexadecimal", "xyz 12", false}}) {
    EXPECT_EQ(KeysOfAPad(c.keys), c.pad) << c.what;
  }
}

// A made-up /sys/class/input with the devices given, each as eventN (and the inputN beside it,
// which carries no capabilities of its own).
class InputClass {
 public:
  void Add(int number, const char* keys) {
    const fs::path device =
        folder_.Root() / ("event" + std::to_string(number)) / "device" / "capabilities";
    fs::create_directories(device);
    std::ofstream(device / "key") << keys << '\n';
    fs::create_directories(folder_.Root() / ("input" + std::to_string(number)));
  }
  std::string Path() const { return folder_.Root().string(); }

 private:
  testing::TempFolder folder_;
};

TEST(InputDevices, TheListHoldsAPadWhenOneOfItsDevicesIsOne) {
  InputClass list;
  EXPECT_FALSE(AnyPadListed(list.Path())) << "empty";
  list.Add(0, kKeyboard);
  list.Add(1, kMouse);
  EXPECT_FALSE(AnyPadListed(list.Path()));
  list.Add(7, kGamepad);
  EXPECT_TRUE(AnyPadListed(list.Path()));
  EXPECT_FALSE(AnyPadListed(list.Path() + "/missing"));
}

}  // namespace
}  // namespace korvalo
