// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <memory>
#include <string>

namespace korvalo {

struct SdlAudio;

// Plays wave files to their end, blocking, through SDL's audio. The audio opens with a sound and
// stays open until CloseAudio, so that sounds in quick succession start at once; while it is open
// SDL's device watch wakes ten times a second, so the owner closes it when the sounds are over.
// Without SDL or any audio device the call still waits the wave's length, so a rhythm built on it
// keeps its beat.
class WavePlayer {
 public:
  WavePlayer();
  ~WavePlayer();
  WavePlayer(const WavePlayer&) = delete;
  WavePlayer& operator=(const WavePlayer&) = delete;

  // False when the file cannot be read as a wave (or SDL cannot be loaded to read it); nothing is
  // played then.
  bool PlaySync(const std::string& path);

  // Closes the device and SDL's audio; the next sound opens them again.
  void CloseAudio();

  // Whether a real output device is open (false before the first sound, after CloseAudio, and
  // with no sound card and no dummy driver).
  bool HasDevice() const { return device_ != 0; }
  // Whether SDL's audio runs (its device watch among it).
  bool AudioOpen() const { return initialised_; }

 private:
  bool LoadSdl();
  bool OpenDevice();

  std::unique_ptr<SdlAudio> sdl_;
  bool triedSdl_ = false;
  bool initialised_ = false;
  bool triedDevice_ = false;
  unsigned device_ = 0;
  int deviceRate_ = 0;
  int deviceChannels_ = 0;
};

}  // namespace korvalo
