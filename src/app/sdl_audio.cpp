// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/sdl_audio.h"

#include <dlfcn.h>

namespace korvalo {

namespace {

// The library's name by its ABI, as the package installs it.
constexpr const char* kLibrary = "libSDL2-2.0.so.0";

template <typename Function>
bool Find(void* library, const char* name, Function& function) {
  function = reinterpret_cast<Function>(dlsym(library, name));
  return function != nullptr;
}

}  // namespace

std::unique_ptr<SdlAudio> SdlAudio::Load() {
  void* library = dlopen(kLibrary, RTLD_NOW | RTLD_LOCAL);
  if (library == nullptr) return nullptr;
  auto sdl = std::make_unique<SdlAudio>();
  const bool complete = Find(library, "SDL_SetHint", sdl->SetHint) &&
                        Find(library, "SDL_InitSubSystem", sdl->InitSubSystem) &&
                        Find(library, "SDL_QuitSubSystem", sdl->QuitSubSystem) &&
                        Find(library, "SDL_OpenAudioDevice", sdl->OpenAudioDevice) &&
                        Find(library, "SDL_CloseAudioDevice", sdl->CloseAudioDevice) &&
                        Find(library, "SDL_PauseAudioDevice", sdl->PauseAudioDevice) &&
                        Find(library, "SDL_QueueAudio", sdl->QueueAudio) &&
                        Find(library, "SDL_ClearQueuedAudio", sdl->ClearQueuedAudio) &&
                        Find(library, "SDL_GetQueuedAudioSize", sdl->GetQueuedAudioSize) &&
                        Find(library, "SDL_RWFromFile", sdl->RWFromFile) &&
                        Find(library, "SDL_LoadWAV_RW", sdl->LoadWAV_RW) &&
                        Find(library, "SDL_FreeWAV", sdl->FreeWAV) &&
                        Find(library, "SDL_NewAudioStream", sdl->NewAudioStream) &&
                        Find(library, "SDL_AudioStreamPut", sdl->AudioStreamPut) &&
                        Find(library, "SDL_AudioStreamFlush", sdl->AudioStreamFlush) &&
                        Find(library, "SDL_AudioStreamAvailable", sdl->AudioStreamAvailable) &&
                        Find(library, "SDL_AudioStreamGet", sdl->AudioStreamGet) &&
                        Find(library, "SDL_FreeAudioStream", sdl->FreeAudioStream) &&
                        Find(library, "SDL_malloc", sdl->Malloc) &&
                        Find(library, "SDL_free", sdl->Free);
  if (complete) return sdl;
  // Not the library the game was built for; nothing of it has run yet.
  dlclose(library);
  return nullptr;
}

}  // namespace korvalo
