#include "app/wave_player.h"

#include <SDL.h>

#include <chrono>
#include <thread>

namespace korvalo {

namespace {

constexpr int kRate = 44100;
constexpr int kChannels = 2;
// A small buffer keeps the latency and the closing short.
constexpr int kBufferSamples = 512;

// A wave converted to the device's format, owned until the end of the call.
struct Converted {
  Uint8* data = nullptr;
  Uint32 bytes = 0;
  ~Converted() { SDL_free(data); }
};

bool ConvertTo(const SDL_AudioSpec& from, Uint8* buffer, Uint32 length, int rate, int channels,
               Converted& out) {
  SDL_AudioStream* stream =
      SDL_NewAudioStream(from.format, from.channels, from.freq, AUDIO_S16SYS, channels, rate);
  if (stream == nullptr) return false;
  bool ok = SDL_AudioStreamPut(stream, buffer, static_cast<int>(length)) == 0 &&
            SDL_AudioStreamFlush(stream) == 0;
  const int available = ok ? SDL_AudioStreamAvailable(stream) : 0;
  if (ok && available > 0) {
    out.data = static_cast<Uint8*>(SDL_malloc(static_cast<size_t>(available)));
    const int got = out.data != nullptr ? SDL_AudioStreamGet(stream, out.data, available) : -1;
    ok = got >= 0;
    out.bytes = ok ? static_cast<Uint32>(got) : 0;
  }
  SDL_FreeAudioStream(stream);
  return ok;
}

}  // namespace

WavePlayer::WavePlayer() = default;

WavePlayer::~WavePlayer() {
  if (device_ != 0) SDL_CloseAudioDevice(device_);
  if (initialised_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool WavePlayer::OpenDevice() {
  if (triedDevice_) return device_ != 0;
  triedDevice_ = true;
  // Audio starts with the first sound: SDL's device watch wakes ten times a second, which an
  // idle window that never plays a sound should not pay for. SDL would also take over SIGINT and
  // SIGTERM, and the game would no longer end on them.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  initialised_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  if (!initialised_) return false;
  SDL_AudioSpec want{};
  want.freq = kRate;
  want.format = AUDIO_S16SYS;
  want.channels = kChannels;
  want.samples = kBufferSamples;
  SDL_AudioSpec have{};
  device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (device_ == 0) return false;
  deviceRate_ = have.freq;
  deviceChannels_ = have.channels;
  return true;
}

bool WavePlayer::PlaySync(const std::string& path) {
  SDL_AudioSpec wave{};
  Uint8* buffer = nullptr;
  Uint32 length = 0;
  if (SDL_LoadWAV(path.c_str(), &wave, &buffer, &length) == nullptr) return false;

  const int frameBytes = static_cast<int>(SDL_AUDIO_BITSIZE(wave.format) / 8) * wave.channels;
  const auto duration = std::chrono::microseconds(
      frameBytes > 0 && wave.freq > 0
          ? static_cast<long long>(length / static_cast<Uint32>(frameBytes)) * 1000000 / wave.freq
          : 0);
  const auto until = std::chrono::steady_clock::now() + duration;

  Converted converted;
  if (OpenDevice() && ConvertTo(wave, buffer, length, deviceRate_, deviceChannels_, converted)) {
    SDL_ClearQueuedAudio(device_);
    SDL_QueueAudio(device_, converted.data, converted.bytes);
    SDL_PauseAudioDevice(device_, 0);
  }
  SDL_FreeWAV(buffer);

  // The sound plays to its end before the caller goes on.
  std::this_thread::sleep_until(until);
  if (device_ != 0) {
    const auto latest = until + std::chrono::milliseconds(200);
    while (SDL_GetQueuedAudioSize(device_) > 0 && std::chrono::steady_clock::now() < latest) {
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
  }
  return true;
}

}  // namespace korvalo
