// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/wave_player.h"

#include <chrono>
#include <thread>

#include "app/sdl_audio.h"

namespace korvalo {

namespace {

// Plays a wave by loading it through SDL, converting it to the open device's format, queueing it
// and sleeping until its length has passed. The wait is computed from the file alone, so it is the
// same when the device or the conversion fails. SDL is loaded on the first sound; the device is
// opened on demand and kept with its rate and channel count until CloseAudio.
constexpr int kRate = 44100;
constexpr int kChannels = 2;
// A small buffer keeps the latency and the closing short.
constexpr int kBufferSamples = 512;

// A wave converted to the device's format, owned until the end of the call.
struct Converted {
  const SdlAudio& sdl;
  Uint8* data = nullptr;
  Uint32 bytes = 0;
  ~Converted() { sdl.Free(data); }
};

bool ConvertTo(const SdlAudio& sdl, const SDL_AudioSpec& from, Uint8* buffer, Uint32 length,
               int rate, int channels, Converted& out) {
  SDL_AudioStream* stream =
      sdl.NewAudioStream(from.format, from.channels, from.freq, AUDIO_S16SYS, channels, rate);
  if (stream == nullptr) return false;
  // Flushing tells the stream that no more input follows; without it the converter could hold back
  // the tail of the sound.
  bool ok = sdl.AudioStreamPut(stream, buffer, static_cast<int>(length)) == 0 &&
            sdl.AudioStreamFlush(stream) == 0;
  const int available = ok ? sdl.AudioStreamAvailable(stream) : 0;
  // A conversion that yields nothing still counts as success, with null data and 0 bytes.
  if (ok && available > 0) {
    out.data = static_cast<Uint8*>(sdl.Malloc(static_cast<size_t>(available)));
    const int got = out.data != nullptr ? sdl.AudioStreamGet(stream, out.data, available) : -1;
    ok = got >= 0;
    out.bytes = ok ? static_cast<Uint32>(got) : 0;
  }
  sdl.FreeAudioStream(stream);
  return ok;
}

}  // namespace

WavePlayer::WavePlayer() = default;

WavePlayer::~WavePlayer() {
  CloseAudio();
}

bool WavePlayer::LoadSdl() {
  // Loading is tried once per player; a failure is remembered and not repeated, even after
  // CloseAudio.
  if (!triedSdl_) {
    triedSdl_ = true;
    sdl_ = SdlAudio::Load();
  }
  return sdl_ != nullptr;
}

bool WavePlayer::OpenDevice() {
  // A failed opening is remembered too, so later sounds do not try again until CloseAudio clears
  // the flag.
  if (triedDevice_) return device_ != 0;
  triedDevice_ = true;
  // SDL would take over SIGINT and SIGTERM, and the game would no longer end on them.
  sdl_->SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  initialised_ = sdl_->InitSubSystem(SDL_INIT_AUDIO) == 0;
  if (!initialised_) return false;
  SDL_AudioSpec want{};
  want.freq = kRate;
  want.format = AUDIO_S16SYS;
  want.channels = kChannels;
  want.samples = kBufferSamples;
  SDL_AudioSpec have{};
  device_ = sdl_->OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (device_ == 0) return false;
  deviceRate_ = have.freq;
  deviceChannels_ = have.channels;
  return true;
}

// The device goes before the subsystem it belongs to. Both guards are false when SDL was never
// loaded, so sdl_ is not touched then, and a second call does nothing.
void WavePlayer::CloseAudio() {
  if (device_ != 0) sdl_->CloseAudioDevice(device_);
  if (initialised_) sdl_->QuitSubSystem(SDL_INIT_AUDIO);
  device_ = 0;
  initialised_ = false;
  triedDevice_ = false;
}

bool WavePlayer::PlaySync(const std::string& path) {
  if (!LoadSdl()) return false;
  const SdlAudio& sdl = *sdl_;
  SDL_AudioSpec wave{};
  Uint8* buffer = nullptr;
  Uint32 length = 0;
  // The 1 makes SDL close the file source itself, also on failure.
  if (sdl.LoadWAV_RW(sdl.RWFromFile(path.c_str(), "rb"), 1, &wave, &buffer, &length) == nullptr) {
    return false;
  }

  // 16-bit stereo has 4 bytes a frame, so 88200 bytes are 22050 frames, which last 1000000
  // microseconds at 22050 Hz.
  const int frameBytes = static_cast<int>(SDL_AUDIO_BITSIZE(wave.format) / 8) * wave.channels;
  const auto duration = std::chrono::microseconds(
      frameBytes > 0 && wave.freq > 0
          ? static_cast<long long>(length / static_cast<Uint32>(frameBytes)) * 1000000 / wave.freq
          : 0);
  // Fixed before the device opens, so opening and converting use up part of the wait instead of
  // lengthening it.
  const auto until = std::chrono::steady_clock::now() + duration;

  Converted converted{sdl};
  if (OpenDevice() &&
      ConvertTo(sdl, wave, buffer, length, deviceRate_, deviceChannels_, converted)) {
    sdl.ClearQueuedAudio(device_);
    sdl.QueueAudio(device_, converted.data, converted.bytes);
    // SDL opens a device paused; this starts it.
    sdl.PauseAudioDevice(device_, 0);
  }
  sdl.FreeWAV(buffer);

  // The sound plays to its end before the caller goes on.
  std::this_thread::sleep_until(until);
  if (device_ != 0) {
    // The device may lag behind the clock, so the queue gets up to 200 ms more to drain; the limit
    // keeps a stalled device from blocking the game.
    const auto latest = until + std::chrono::milliseconds(200);
    while (sdl.GetQueuedAudioSize(device_) > 0 && std::chrono::steady_clock::now() < latest) {
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
  }
  return true;
}

}  // namespace korvalo
