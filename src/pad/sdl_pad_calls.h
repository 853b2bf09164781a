// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <SDL.h>

#include <memory>

namespace korvalo {

// The calls of SDL's game controllers and joysticks that the pads make, from the SDL library
// loaded at run time (sdl/sdl_library.h).
struct SdlPadCalls {
  decltype(&SDL_SetHint) SetHint;
  decltype(&SDL_InitSubSystem) InitSubSystem;
  decltype(&SDL_QuitSubSystem) QuitSubSystem;
  decltype(&SDL_PumpEvents) PumpEvents;
  decltype(&SDL_PeepEvents) PeepEvents;
  decltype(&SDL_NumJoysticks) NumJoysticks;
  decltype(&SDL_JoystickGetDeviceInstanceID) JoystickGetDeviceInstanceID;
  decltype(&SDL_IsGameController) IsGameController;
  decltype(&SDL_GameControllerOpen) GameControllerOpen;
  decltype(&SDL_GameControllerGetJoystick) GameControllerGetJoystick;
  decltype(&SDL_GameControllerClose) GameControllerClose;
  decltype(&SDL_JoystickOpen) JoystickOpen;
  decltype(&SDL_JoystickInstanceID) JoystickInstanceID;
  decltype(&SDL_JoystickClose) JoystickClose;
  decltype(&SDL_JoystickAttachVirtualEx) JoystickAttachVirtualEx;

  // Null when the library or a call is missing.
  static std::unique_ptr<SdlPadCalls> Load();
};

}  // namespace korvalo
