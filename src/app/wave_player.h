#pragma once

#include <string>

namespace korvalo {

// Plays wave files to their end, blocking, through SDL's audio. One device stays open for the
// rest of the run once the first sound has opened it, so each later sound starts at once. Without any audio device the
// call still waits the wave's length, so a rhythm built on it keeps its beat.
class WavePlayer {
 public:
  WavePlayer();
  ~WavePlayer();
  WavePlayer(const WavePlayer&) = delete;
  WavePlayer& operator=(const WavePlayer&) = delete;

  // False when the file cannot be read as a wave; nothing is played then.
  bool PlaySync(const std::string& path);

  // Whether a real output device is open (false before the first sound, and with no sound card
  // and no dummy driver).
  bool HasDevice() const { return device_ != 0; }

 private:
  bool OpenDevice();

  bool initialised_ = false;
  bool triedDevice_ = false;
  unsigned device_ = 0;
  int deviceRate_ = 0;
  int deviceChannels_ = 0;
};

}  // namespace korvalo
