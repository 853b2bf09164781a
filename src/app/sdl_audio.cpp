// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/sdl_audio.h"

#include "sdl/sdl_library.h"

namespace korvalo {

// A call added to the struct needs its own lookup in this chain as well, since nothing else here
// ties a field to its name in the library.
std::unique_ptr<SdlAudio> SdlAudio::Load() {
  return LoadSdlCalls<SdlAudio>([](void* library, SdlAudio& sdl) {
    // The chain stops at the first lookup that fails, and the callback then reports false, so a
    // partly filled table does not count as success. Name and field must be paired by hand:
    // SDL_AudioStreamFlush and SDL_AudioStreamAvailable, for one, have the same signature, so the
    // compiler would not notice them swapped. SDL_RWFromFile is here because SDL 2 offers
    // SDL_LoadWAV only as a macro over it and SDL_LoadWAV_RW.
    return FindSdlCall(library, "SDL_SetHint", sdl.SetHint) &&
           FindSdlCall(library, "SDL_InitSubSystem", sdl.InitSubSystem) &&
           FindSdlCall(library, "SDL_QuitSubSystem", sdl.QuitSubSystem) &&
           FindSdlCall(library, "SDL_OpenAudioDevice", sdl.OpenAudioDevice) &&
           FindSdlCall(library, "SDL_CloseAudioDevice", sdl.CloseAudioDevice) &&
           FindSdlCall(library, "SDL_PauseAudioDevice", sdl.PauseAudioDevice) &&
           FindSdlCall(library, "SDL_QueueAudio", sdl.QueueAudio) &&
           FindSdlCall(library, "SDL_ClearQueuedAudio", sdl.ClearQueuedAudio) &&
           FindSdlCall(library, "SDL_GetQueuedAudioSize", sdl.GetQueuedAudioSize) &&
           FindSdlCall(library, "SDL_RWFromFile", sdl.RWFromFile) &&
           FindSdlCall(library, "SDL_LoadWAV_RW", sdl.LoadWAV_RW) &&
           FindSdlCall(library, "SDL_FreeWAV", sdl.FreeWAV) &&
           FindSdlCall(library, "SDL_NewAudioStream", sdl.NewAudioStream) &&
           FindSdlCall(library, "SDL_AudioStreamPut", sdl.AudioStreamPut) &&
           FindSdlCall(library, "SDL_AudioStreamFlush", sdl.AudioStreamFlush) &&
           FindSdlCall(library, "SDL_AudioStreamAvailable", sdl.AudioStreamAvailable) &&
           FindSdlCall(library, "SDL_AudioStreamGet", sdl.AudioStreamGet) &&
           FindSdlCall(library, "SDL_FreeAudioStream", sdl.FreeAudioStream) &&
           FindSdlCall(library, "SDL_malloc", sdl.Malloc) &&
           FindSdlCall(library, "SDL_free", sdl.Free);
  });
}

}  // namespace korvalo
