// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <memory>

namespace korvalo {

// SDL is loaded when it is first needed, not linked: the library and the thirty libraries it pulls
// in (ALSA, PulseAudio, udev, codecs) then cost the start nothing. The sound and the pads load the
// same library, by its ABI name as the package installs it; null when it is not installed. It
// stays loaded for the rest of the run, as a linked one would.
void* OpenSdlLibrary();
// Lets go of a library in which a call was missing: not the one the game was built for.
void CloseSdlLibrary(void* library);
void* FindSdlSymbol(void* library, const char* name);

// Finds one call of the library by its name; false when it is missing.
template <typename Function>
bool FindSdlCall(void* library, const char* name, Function& function) {
  function = reinterpret_cast<Function>(FindSdlSymbol(library, name));
  return function != nullptr;
}

// Loads the library and fills a table of its calls with `findAll(library, calls)`; null when the
// library or a call is missing, and then nothing of it has run.
template <typename Calls, typename FindAll>
std::unique_ptr<Calls> LoadSdlCalls(FindAll findAll) {
  void* library = OpenSdlLibrary();
  if (library == nullptr) return nullptr;
  auto calls = std::make_unique<Calls>();
  if (findAll(library, *calls)) return calls;
  CloseSdlLibrary(library);
  return nullptr;
}

}  // namespace korvalo
