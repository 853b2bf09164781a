// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pad/pads.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "pad/virtual_pad.h"
#include "platform/key_codes.h"

namespace korvalo {
namespace {

using testing::SdlJoysticks;
using testing::VirtualPad;
using Keys = std::vector<std::uint16_t>;

// The two ends of a Sint16 axis. They are not mirror images: the negative end reaches one further,
// so it has a constant of its own.
constexpr Sint16 kFull = 32767;
constexpr Sint16 kFullBack = -32768;

class PadsTest : public ::testing::Test {
 protected:
  // What the pads sent the game since the last look, after SDL's next update.
  Keys Sent() {
    // Poll runs the callback below, which fills keys. The swap then leaves keys empty, so each
    // look holds only what came since the one before.
    pads.Poll();
    Keys sent;
    sent.swap(keys);
    return sent;
  }

  // The order of these three members matters. They are built from the top down and destroyed from
  // the bottom up, so SDL's joysticks run for as long as pads lives, and keys is there whenever
  // the callback writes to it.
  SdlJoysticks sdl;
  Keys keys;
  Pads pads{[this](std::uint16_t key) { keys.push_back(key); }};
};

// One full push of the stick and the single key it should send. y grows downwards, so up is
// kFullBack.
struct Push {
  const char* what;
  Sint16 x, y;
  std::uint16_t key;
};

constexpr Push kStickPushes[] = {
    {"right", kFull, 0, VK_RIGHT},   {"up-right", kFull, kFullBack, VK_PRIOR},
    {"up", 0, kFullBack, VK_UP},     {"up-left", kFullBack, kFullBack, VK_HOME},
    {"left", kFullBack, 0, VK_LEFT}, {"down-left", kFullBack, kFull, VK_END},
    {"down", 0, kFull, VK_DOWN},     {"down-right", kFull, kFull, VK_NEXT},
};

TEST_F(PadsTest, TheStickOfAKnownPadSteersTheEightWaysAndLettingGoSendsNothing) {
  VirtualPad pad(VirtualPad::Kind::Known);
  ASSERT_TRUE(pad.Plugged());
  ASSERT_TRUE(pads.Start());
  // The pad was plugged in before Start, so Start alone has to open it, without a Poll.
  ASSERT_EQ(pads.Open(), 1U);
  EXPECT_EQ(Sent(), Keys{}) << "a pad at rest";
  for (const Push& push : kStickPushes) {
    pad.Stick(push.x, push.y);
    // A diagonal moves both axes but may send one key only: up-right sets x to 32767 and y to
    // -32768 before the look, and VK_PRIOR must come without a VK_RIGHT or VK_UP ahead of it.
    EXPECT_EQ(Sent(), Keys{push.key}) << push.what;
    EXPECT_EQ(Sent(), Keys{}) << push.what << " held";
    pad.Stick(0, 0);
    EXPECT_EQ(Sent(), Keys{}) << push.what << " let go";
  }
  // Whether the pad did anything, for how often it is asked.
  EXPECT_FALSE(pads.Poll()) << "a pad lying still";
  // This button stays down for the rest of the test, so the second Poll below also shows that a
  // held button does not count as news.
  pad.Button(SDL_CONTROLLER_BUTTON_LEFTSHOULDER, true);
  EXPECT_TRUE(pads.Poll()) << "a button without a key of its own";
  EXPECT_FALSE(pads.Poll());
  pad.Stick(100, 0);
  EXPECT_TRUE(pads.Poll()) << "a stick moved within its dead zone";
  // The bare polls above leave whatever they sent in keys, so this look answers for them too, not
  // just for its own poll.
  EXPECT_EQ(Sent(), Keys{});
  // From one way straight to the next, without the middle in between.
  pad.Stick(kFull, 0);
  // No look comes between this push and the one before. The axes are simply overwritten before
  // SDL's next update, so VK_RIGHT is never sent.
  pad.Stick(kFull, kFull);
  EXPECT_EQ(Sent(), Keys{VK_NEXT});
  pad.Stick(0, kFull);
  EXPECT_EQ(Sent(), Keys{VK_DOWN});
}

TEST_F(PadsTest, TheDpadOfAKnownPadSteersAndTwoArrowsAtOnceAreADiagonal) {
  VirtualPad pad(VirtualPad::Kind::Known);
  ASSERT_TRUE(pads.Start());
  struct Press {
    const char* what;
    std::vector<SDL_GameControllerButton> buttons;
    std::uint16_t key;
  };
  for (const Press& press :
       {Press{"up", {SDL_CONTROLLER_BUTTON_DPAD_UP}, VK_UP},
        Press{"right", {SDL_CONTROLLER_BUTTON_DPAD_RIGHT}, VK_RIGHT},
        Press{"down", {SDL_CONTROLLER_BUTTON_DPAD_DOWN}, VK_DOWN},
        Press{"left", {SDL_CONTROLLER_BUTTON_DPAD_LEFT}, VK_LEFT},
        Press{"up-right",
              {SDL_CONTROLLER_BUTTON_DPAD_UP, SDL_CONTROLLER_BUTTON_DPAD_RIGHT},
              VK_PRIOR},
        Press{"up-left", {SDL_CONTROLLER_BUTTON_DPAD_UP, SDL_CONTROLLER_BUTTON_DPAD_LEFT}, VK_HOME},
        Press{"down-left",
              {SDL_CONTROLLER_BUTTON_DPAD_DOWN, SDL_CONTROLLER_BUTTON_DPAD_LEFT},
              VK_END},
        Press{"down-right",
              {SDL_CONTROLLER_BUTTON_DPAD_DOWN, SDL_CONTROLLER_BUTTON_DPAD_RIGHT},
              VK_NEXT}}) {
    // All the arrows of a press go down before the one look. With a look after the first of them,
    // up-right would send VK_UP on its own before the diagonal.
    for (SDL_GameControllerButton button : press.buttons) pad.Button(button, true);
    EXPECT_EQ(Sent(), Keys{press.key}) << press.what;
    // They are let go together for the same reason: a single arrow still down at a look would be a
    // new way with a key of its own.
    for (SDL_GameControllerButton button : press.buttons) pad.Button(button, false);
    EXPECT_EQ(Sent(), Keys{}) << press.what << " let go";
  }
}

TEST_F(PadsTest, FaceButtonsStopTheSmileyAndStartPauses) {
  VirtualPad pad(VirtualPad::Kind::Known);
  ASSERT_TRUE(pads.Start());
  struct Press {
    SDL_GameControllerButton button;
    // Empty for a button that sends nothing.
    Keys keys;
  };
  for (const Press& press :
       {Press{SDL_CONTROLLER_BUTTON_A, {kStopKey}}, Press{SDL_CONTROLLER_BUTTON_B, {kStopKey}},
        Press{SDL_CONTROLLER_BUTTON_X, {kStopKey}}, Press{SDL_CONTROLLER_BUTTON_Y, {kStopKey}},
        Press{SDL_CONTROLLER_BUTTON_START, {VK_P}}, Press{SDL_CONTROLLER_BUTTON_BACK, {}},
        Press{SDL_CONTROLLER_BUTTON_LEFTSHOULDER, {}}}) {
    pad.Button(press.button, true);
    EXPECT_EQ(Sent(), press.keys) << "button " << press.button;
    pad.Button(press.button, false);
    EXPECT_EQ(Sent(), Keys{}) << "button " << press.button << " let go";
  }
  // The stop key is one the game takes for none of its own.
  EXPECT_EQ(kStopKey, VK_SPACE);
  // A step and a stop in one look keep their order.
  pad.Stick(kFull, 0);
  pad.Button(SDL_CONTROLLER_BUTTON_A, true);
  // The inner parentheses keep the preprocessor from splitting the braced list into two macro
  // arguments at its comma.
  EXPECT_EQ(Sent(), (Keys{VK_RIGHT, kStopKey}));
}

TEST_F(PadsTest, APadPluggedInIsTakenUpAndOnePulledOutLetGo) {
  ASSERT_TRUE(pads.Start());
  EXPECT_EQ(pads.Open(), 0U);
  {
    VirtualPad first(VirtualPad::Kind::Known);
    // Pads learns of a pad plugged in or pulled out only when it polls, so in this test a look
    // comes before each count of the open pads.
    EXPECT_EQ(Sent(), Keys{});
    EXPECT_EQ(pads.Open(), 1U);
    first.Stick(0, kFullBack);
    EXPECT_EQ(Sent(), Keys{VK_UP});
    VirtualPad second(VirtualPad::Kind::Unknown);
    EXPECT_EQ(Sent(), Keys{});
    EXPECT_EQ(pads.Open(), 2U);
    // The first pad is pulled out with its stick still pushed up; that must neither send a key nor
    // disturb the second.
    first.Unplug();
    EXPECT_EQ(Sent(), Keys{});
    EXPECT_EQ(pads.Open(), 1U);
    second.Stick(kFullBack, 0);
    EXPECT_EQ(Sent(), Keys{VK_LEFT}) << "the pad left over still steers";
  }
  // Leaving the block unplugged the second pad through its destructor. The first was unplugged
  // already, and its destructor finds nothing left to do.
  EXPECT_EQ(Sent(), Keys{});
  EXPECT_EQ(pads.Open(), 0U);
  VirtualPad again(VirtualPad::Kind::Known);
  EXPECT_EQ(Sent(), Keys{});
  EXPECT_EQ(pads.Open(), 1U);
  again.Button(SDL_CONTROLLER_BUTTON_START, true);
  EXPECT_EQ(Sent(), Keys{VK_P});
}

TEST_F(PadsTest, APadSdlDoesNotKnowSteersByItsFirstAxesAndHatAndEveryButtonStops) {
  VirtualPad pad(VirtualPad::Kind::Unknown);
  ASSERT_TRUE(pads.Start());
  ASSERT_EQ(pads.Open(), 1U);
  for (const Push& push : kStickPushes) {
    pad.Stick(push.x, push.y);
    EXPECT_EQ(Sent(), Keys{push.key}) << push.what;
    pad.Stick(0, 0);
    EXPECT_EQ(Sent(), Keys{}) << push.what << " let go";
  }
  // The hat gives both ways in one value, so the diagonal needs no second call.
  pad.Hat(SDL_HAT_LEFTDOWN);
  EXPECT_EQ(Sent(), Keys{VK_END});
  pad.Hat(SDL_HAT_CENTERED);
  EXPECT_EQ(Sent(), Keys{});
  // Four is the number of buttons VirtualPad gives an unknown pad.
  for (int button = 0; button < 4; ++button) {
    pad.Button(button, true);
    EXPECT_EQ(Sent(), Keys{kStopKey}) << "button " << button;
    pad.Button(button, false);
    EXPECT_EQ(Sent(), Keys{});
  }
}

// A mapping in SDL_GAMECONTROLLERCONFIG, which SDL reads as its joysticks start, makes the unknown
// pad a known one, whose fourth button is Start. (In the game the pads are the only ones to start
// SDL's joysticks; here the test's own share starts them, after the mapping is set.)
TEST(PadsConfig, SdlGameControllerConfigMakesAnUnknownPadKnown) {
  // The fixture is not used here, since its SdlJoysticks would start before the mapping is set.
  std::string guid;
  {
    SdlJoysticks sdl;
    // The pad lives only for this statement, just long enough to read its GUID. The end of the
    // block then gives back this share of SDL's joysticks, so that the next start reads the
    // mapping afresh.
    guid = VirtualPad(VirtualPad::Kind::Unknown).Guid();
  }
  // After the GUID and the name, b, a and h stand for the pad's own buttons, axes and hats:
  // start:b3 makes button 3 Start, and dpup:h0.1 makes bit 1 of hat 0 the d-pad's up.
  const std::string mapping = guid +
                              ",Test joystick nobody knows,a:b1,start:b3,leftx:a0,lefty:a1,"
                              "dpup:h0.1,dpright:h0.2,dpdown:h0.4,dpleft:h0.8,";
  setenv("SDL_GAMECONTROLLERCONFIG", mapping.c_str(), 1);
  SdlJoysticks sdl;
  // SDL has read the mapping by now; left set, the variable would reach later tests in the same
  // process.
  unsetenv("SDL_GAMECONTROLLERCONFIG");
  VirtualPad pad(VirtualPad::Kind::Unknown);
  Keys keys;
  Pads pads([&keys](std::uint16_t key) { keys.push_back(key); });
  auto sent = [&] {
    pads.Poll();
    Keys taken;
    taken.swap(keys);
    return taken;
  };
  ASSERT_TRUE(pads.Start());
  ASSERT_EQ(pads.Open(), 1U);
  struct Press {
    int button;
    Keys keys;
  };
  // Button 0 is the proof that the mapping is in use: it has no entry there and sends nothing,
  // while on an unmapped pad it would send kStopKey.
  for (const Press& press : {Press{3, {VK_P}}, Press{1, {kStopKey}}, Press{0, {}}}) {
    pad.Button(press.button, true);
    EXPECT_EQ(sent(), press.keys) << "button " << press.button;
    pad.Button(press.button, false);
    EXPECT_EQ(sent(), Keys{});
  }
  // Right and up are bits 2 and 1, which the mapping turns into dpright and dpup, two arrows at
  // once and so a diagonal.
  pad.Hat(SDL_HAT_RIGHTUP);
  EXPECT_EQ(sent(), Keys{VK_PRIOR}) << "the hat as the d-pad";
}

}  // namespace
}  // namespace korvalo
