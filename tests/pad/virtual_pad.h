// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace korvalo::testing {

// SDL's joysticks for the test itself, which plugs its virtual pads in and out; the game's pads
// start and stop their own share of SDL beside it. Only virtual pads count: whatever the machine
// has plugged in stays out (no udev, no HIDAPI).
class SdlJoysticks {
 public:
  SdlJoysticks() {
    setenv("SDL_JOYSTICK_DISABLE_UDEV", "1", 1);
    setenv("SDL_JOYSTICK_HIDAPI", "0", 1);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    started_ = SDL_InitSubSystem(SDL_INIT_JOYSTICK) == 0;
    EXPECT_TRUE(started_) << SDL_GetError();
  }
  ~SdlJoysticks() {
    if (started_) SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
  }
  SdlJoysticks(const SdlJoysticks&) = delete;
  SdlJoysticks& operator=(const SdlJoysticks&) = delete;

 private:
  bool started_ = false;
};

// One of SDL's virtual pads, plugged in while it lives. A known pad is a game controller with a
// stick, the face buttons, Start and a d-pad, numbered as SDL's controller buttons; an unknown one
// is a plain joystick (two axes, a hat, four buttons) of a maker SDL has no mapping for.
class VirtualPad {
 public:
  enum class Kind { Known, Unknown };
  static constexpr Uint16 kUnknownVendor = 0x1d50;
  static constexpr Uint16 kUnknownProduct = 0x6c6b;

  explicit VirtualPad(Kind kind) {
    SDL_VirtualJoystickDesc desc{};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    if (kind == Kind::Known) {
      desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
      desc.naxes = 2;
      desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
      desc.button_mask = (1U << SDL_CONTROLLER_BUTTON_MAX) - 1;
      desc.axis_mask = (1U << SDL_CONTROLLER_AXIS_LEFTX) | (1U << SDL_CONTROLLER_AXIS_LEFTY);
      desc.name = "Test game controller";
    } else {
      desc.type = SDL_JOYSTICK_TYPE_UNKNOWN;
      desc.naxes = 2;
      desc.nhats = 1;
      desc.nbuttons = 4;
      desc.vendor_id = kUnknownVendor;
      desc.product_id = kUnknownProduct;
      desc.name = "Test joystick nobody knows";
    }
    const int index = SDL_JoystickAttachVirtualEx(&desc);
    EXPECT_GE(index, 0) << SDL_GetError();
    if (index < 0) return;
    guid_ = SDL_JoystickGetDeviceGUID(index);
    joystick_ = SDL_JoystickOpen(index);
    EXPECT_NE(joystick_, nullptr) << SDL_GetError();
    if (joystick_ != nullptr) id_ = SDL_JoystickInstanceID(joystick_);
  }
  ~VirtualPad() { Unplug(); }
  VirtualPad(const VirtualPad&) = delete;
  VirtualPad& operator=(const VirtualPad&) = delete;

  bool Plugged() const { return joystick_ != nullptr; }
  std::string Guid() const {
    char text[33];
    SDL_JoystickGetGUIDString(guid_, text, sizeof text);
    return text;
  }

  // The values reach SDL's events with its next update, when the pads are polled.
  void Stick(Sint16 x, Sint16 y) {
    SDL_JoystickSetVirtualAxis(joystick_, 0, x);
    SDL_JoystickSetVirtualAxis(joystick_, 1, y);
  }
  void Button(int button, bool down) {
    SDL_JoystickSetVirtualButton(joystick_, button, down ? SDL_PRESSED : SDL_RELEASED);
  }
  void Hat(Uint8 bits) { SDL_JoystickSetVirtualHat(joystick_, 0, bits); }

  void Unplug() {
    if (joystick_ == nullptr) return;
    SDL_JoystickClose(joystick_);
    joystick_ = nullptr;
    for (int index = 0; index < SDL_NumJoysticks(); ++index) {
      if (SDL_JoystickGetDeviceInstanceID(index) == id_) {
        SDL_JoystickDetachVirtual(index);
        return;
      }
    }
  }

 private:
  SDL_Joystick* joystick_ = nullptr;
  SDL_JoystickID id_ = -1;
  SDL_JoystickGUID guid_{};
};

}  // namespace korvalo::testing
