// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pad/sdl_pad_calls.h"

#include "sdl/sdl_library.h"

namespace korvalo {

// Fills a table of SDL function pointers, looking each one up by its exported name in the library
// that LoadSdlCalls hands to the lambda. The lambda's result says whether the whole table was
// found, and the pads then make their SDL calls through these pointers.
std::unique_ptr<SdlPadCalls> SdlPadCalls::Load() {
  return LoadSdlCalls<SdlPadCalls>([](void* library, SdlPadCalls& sdl) {
    // The chain stops at the first name not found, so the pointers after it are never looked up
    // and a partly filled table must not be used. A call added to the struct needs its own line
    // here.
    return FindSdlCall(library, "SDL_SetHint", sdl.SetHint) &&
           FindSdlCall(library, "SDL_InitSubSystem", sdl.InitSubSystem) &&
           FindSdlCall(library, "SDL_QuitSubSystem", sdl.QuitSubSystem) &&
           FindSdlCall(library, "SDL_PumpEvents", sdl.PumpEvents) &&
           FindSdlCall(library, "SDL_PeepEvents", sdl.PeepEvents) &&
           FindSdlCall(library, "SDL_NumJoysticks", sdl.NumJoysticks) &&
           FindSdlCall(library, "SDL_JoystickGetDeviceInstanceID",
                       sdl.JoystickGetDeviceInstanceID) &&
           FindSdlCall(library, "SDL_IsGameController", sdl.IsGameController) &&
           FindSdlCall(library, "SDL_GameControllerOpen", sdl.GameControllerOpen) &&
           FindSdlCall(library, "SDL_GameControllerGetJoystick", sdl.GameControllerGetJoystick) &&
           FindSdlCall(library, "SDL_GameControllerClose", sdl.GameControllerClose) &&
           FindSdlCall(library, "SDL_JoystickOpen", sdl.JoystickOpen) &&
           FindSdlCall(library, "SDL_JoystickInstanceID", sdl.JoystickInstanceID) &&
           FindSdlCall(library, "SDL_JoystickClose", sdl.JoystickClose) &&
           FindSdlCall(library, "SDL_JoystickAttachVirtualEx", sdl.JoystickAttachVirtualEx);
  });
}

}  // namespace korvalo
