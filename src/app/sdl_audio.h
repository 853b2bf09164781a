// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <SDL.h>

#include <memory>

namespace korvalo {

// The few calls of SDL's audio that the game makes, from the SDL library loaded at run time.
// The library and the thirty libraries it pulls in (ALSA, PulseAudio, codecs) then cost the start
// nothing: they are loaded with the first sound, and only the intro plays one.
struct SdlAudio {
  decltype(&SDL_SetHint) SetHint;
  decltype(&SDL_InitSubSystem) InitSubSystem;
  decltype(&SDL_QuitSubSystem) QuitSubSystem;
  decltype(&SDL_OpenAudioDevice) OpenAudioDevice;
  decltype(&SDL_CloseAudioDevice) CloseAudioDevice;
  decltype(&SDL_PauseAudioDevice) PauseAudioDevice;
  decltype(&SDL_QueueAudio) QueueAudio;
  decltype(&SDL_ClearQueuedAudio) ClearQueuedAudio;
  decltype(&SDL_GetQueuedAudioSize) GetQueuedAudioSize;
  decltype(&SDL_RWFromFile) RWFromFile;
  decltype(&SDL_LoadWAV_RW) LoadWAV_RW;
  decltype(&SDL_FreeWAV) FreeWAV;
  decltype(&SDL_NewAudioStream) NewAudioStream;
  decltype(&SDL_AudioStreamPut) AudioStreamPut;
  decltype(&SDL_AudioStreamFlush) AudioStreamFlush;
  decltype(&SDL_AudioStreamAvailable) AudioStreamAvailable;
  decltype(&SDL_AudioStreamGet) AudioStreamGet;
  decltype(&SDL_FreeAudioStream) FreeAudioStream;
  decltype(&SDL_malloc) Malloc;
  decltype(&SDL_free) Free;

  // Loads the library and finds every call; null when the library or a call is missing. The
  // library stays loaded for the rest of the run, as a linked one would.
  static std::unique_ptr<SdlAudio> Load();
};

}  // namespace korvalo
