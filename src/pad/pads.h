// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <SDL.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "pad/steering.h"
#include "platform/key_codes.h"

namespace korvalo {

struct SdlPadCalls;

// A face button stops the smiley with a key the game takes for none of its own, as any other key
// does; Start pauses as P does.
inline constexpr std::uint16_t kStopKey = VK_SPACE;
inline constexpr std::uint16_t kPauseKey = VK_P;

// The pads plugged in, through SDL: each as a game controller when SDL knows it (its database, or
// SDL_GAMECONTROLLERCONFIG, which SDL reads itself as the pads start), else as a plain joystick
// whose first two axes, first hat and every button count. Their stick, d-pad and buttons become
// the game's keys, handed to `sendKey` in the order they happened.
class Pads {
 public:
  using KeySink = std::function<void(std::uint16_t key)>;

  explicit Pads(KeySink sendKey);
  ~Pads();
  Pads(const Pads&) = delete;
  Pads& operator=(const Pads&) = delete;

  // Loads SDL (once) and starts its game controllers, and opens the pads plugged in now. False
  // without SDL.
  bool Start();
  // Lets go of every pad and stops SDL's game controllers; the next Start begins afresh.
  void Stop();
  bool Running() const { return running_; }
  std::size_t Open() const { return open_.size(); }

  // Takes what SDL has seen since the last call: pads plugged in or out, sticks, d-pads, buttons.
  // True when a pad did anything at all.
  bool Poll();

  // For measuring what an open pad costs on a machine without one: plugs in one of SDL's virtual
  // game controllers, which stays until the end of the run. Starts the pads first. False when
  // SDL cannot.
  bool AttachVirtualPad();

 private:
  struct OpenPad {
    SDL_JoystickID id;
    SDL_GameController* controller;  // null for a pad SDL does not know
    SDL_Joystick* joystick;
    Steering steering;
    bool moved = false;
  };

  void OpenDevice(int index);
  void Close(SDL_JoystickID id);
  OpenPad* Find(SDL_JoystickID id, bool controller);
  template <typename Handler>
  void TakeEvents(Handler handle);
  bool Take(const SDL_Event& event);
  void Press(OpenPad& pad, std::uint16_t key);
  void Steer(OpenPad& pad);

  KeySink sendKey_;
  std::unique_ptr<SdlPadCalls> sdl_;
  bool triedSdl_ = false;
  bool running_ = false;
  std::vector<OpenPad> open_;
};

}  // namespace korvalo
