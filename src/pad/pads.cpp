// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pad/pads.h"

#include <algorithm>
#include <array>
#include <utility>

#include "pad/sdl_pad_calls.h"

namespace korvalo {

namespace {

// What a button of a known pad does: a key of its own, or a bit of the d-pad.
struct ButtonRole {
  SDL_GameControllerButton button;
  std::uint16_t key;
  std::uint8_t hatBit;
};

constexpr std::array<ButtonRole, 9> kButtonRoles{{
    {SDL_CONTROLLER_BUTTON_A, kStopKey, 0},
    {SDL_CONTROLLER_BUTTON_B, kStopKey, 0},
    {SDL_CONTROLLER_BUTTON_X, kStopKey, 0},
    {SDL_CONTROLLER_BUTTON_Y, kStopKey, 0},
    {SDL_CONTROLLER_BUTTON_START, kPauseKey, 0},
    {SDL_CONTROLLER_BUTTON_DPAD_UP, 0, kHatUp},
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, 0, kHatRight},
    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, 0, kHatDown},
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, 0, kHatLeft},
}};

const ButtonRole* RoleOf(int button) {
  for (const ButtonRole& role : kButtonRoles) {
    if (role.button == button) return &role;
  }
  return nullptr;
}

// A pad SDL does not know: its first two axes are the stick, its first hat the d-pad, and every
// button stops the smiley (which of them is Start cannot be told).
constexpr int kRawStickX = 0;
constexpr int kRawStickY = 1;
constexpr int kRawHat = 0;

// The virtual pad for measuring: a stick and the buttons of a common game controller.
constexpr Uint32 kVirtualButtons = (1U << SDL_CONTROLLER_BUTTON_MAX) - 1;
constexpr Uint32 kVirtualAxes =
    (1U << SDL_CONTROLLER_AXIS_LEFTX) | (1U << SDL_CONTROLLER_AXIS_LEFTY);

}  // namespace

Pads::Pads(KeySink sendKey) : sendKey_(std::move(sendKey)) {}

Pads::~Pads() {
  Stop();
}

bool Pads::Start() {
  if (running_) return true;
  if (!triedSdl_) {
    triedSdl_ = true;
    sdl_ = SdlPadCalls::Load();
  }
  if (!sdl_) return false;
  // SDL would take over SIGINT and SIGTERM with its events, and the game would no longer end on
  // them.
  sdl_->SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  // SDL has no window of its own here, so to SDL the game is always in the background; the pads
  // follow the game's window instead (its keys reach the game only while it may take them).
  sdl_->SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
  // No hint about mappings is set: SDL reads SDL_GAMECONTROLLERCONFIG itself as it starts here.
  running_ = sdl_->InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
  if (!running_) return false;
  // What SDL queued before is no news; the pads plugged in now are opened below.
  TakeEvents([](const SDL_Event&) {});
  for (int index = 0; index < sdl_->NumJoysticks(); ++index) OpenDevice(index);
  return true;
}

void Pads::Stop() {
  if (!running_) return;
  for (const OpenPad& pad : open_) {
    if (pad.controller != nullptr) {
      sdl_->GameControllerClose(pad.controller);
    } else {
      sdl_->JoystickClose(pad.joystick);
    }
  }
  open_.clear();
  sdl_->QuitSubSystem(SDL_INIT_GAMECONTROLLER);
  running_ = false;
}

void Pads::OpenDevice(int index) {
  const SDL_JoystickID id = sdl_->JoystickGetDeviceInstanceID(index);
  // A pad present at the start is also announced by an event.
  if (id < 0 || Find(id, true) != nullptr || Find(id, false) != nullptr) return;
  OpenPad pad{id, nullptr, nullptr, {}};
  if (sdl_->IsGameController(index)) {
    pad.controller = sdl_->GameControllerOpen(index);
    if (pad.controller != nullptr) pad.joystick = sdl_->GameControllerGetJoystick(pad.controller);
  } else {
    pad.joystick = sdl_->JoystickOpen(index);
  }
  if (pad.joystick == nullptr) return;
  pad.id = sdl_->JoystickInstanceID(pad.joystick);
  open_.push_back(pad);
}

void Pads::Close(SDL_JoystickID id) {
  const auto pad =
      std::find_if(open_.begin(), open_.end(), [id](const OpenPad& p) { return p.id == id; });
  if (pad == open_.end()) return;
  if (pad->controller != nullptr) {
    sdl_->GameControllerClose(pad->controller);
  } else {
    sdl_->JoystickClose(pad->joystick);
  }
  open_.erase(pad);
}

// A known pad answers through its controller's events, an unknown one through its joystick's;
// SDL sends both for a known pad.
Pads::OpenPad* Pads::Find(SDL_JoystickID id, bool controller) {
  for (OpenPad& pad : open_) {
    if (pad.id == id && (pad.controller != nullptr) == controller) return &pad;
  }
  return nullptr;
}

bool Pads::Poll() {
  if (!running_) return false;
  bool any = false;
  TakeEvents([this, &any](const SDL_Event& event) { any = Take(event) || any; });
  for (OpenPad& pad : open_) Steer(pad);
  return any;
}

// SDL looks at the devices once, then hands over what it has queued.
template <typename Handler>
void Pads::TakeEvents(Handler handle) {
  sdl_->PumpEvents();
  SDL_Event event;
  while (sdl_->PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0) {
    handle(event);
  }
}

// Sticks and hats move in many small events, an axis at a time: the direction is looked at once
// all of them are in, or before a button, so the keys keep the order the player gave them.
bool Pads::Take(const SDL_Event& event) {
  switch (event.type) {
    case SDL_JOYDEVICEADDED:
      OpenDevice(event.jdevice.which);
      break;
    case SDL_JOYDEVICEREMOVED:
      Close(event.jdevice.which);
      break;
    case SDL_CONTROLLERAXISMOTION:
      if (OpenPad* pad = Find(event.caxis.which, true)) {
        if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX)
          pad->steering.SetStickX(event.caxis.value);
        if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY)
          pad->steering.SetStickY(event.caxis.value);
        pad->moved = true;
      }
      break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      if (OpenPad* pad = Find(event.cbutton.which, true)) {
        const ButtonRole* role = RoleOf(event.cbutton.button);
        const bool down = event.type == SDL_CONTROLLERBUTTONDOWN;
        if (role == nullptr) break;
        if (role->hatBit != 0) {
          pad->steering.SetHatBit(role->hatBit, down);
          pad->moved = true;
        } else if (down) {
          Press(*pad, role->key);
        }
      }
      break;
    case SDL_JOYAXISMOTION:
      if (OpenPad* pad = Find(event.jaxis.which, false)) {
        if (event.jaxis.axis == kRawStickX) pad->steering.SetStickX(event.jaxis.value);
        if (event.jaxis.axis == kRawStickY) pad->steering.SetStickY(event.jaxis.value);
        pad->moved = true;
      }
      break;
    case SDL_JOYHATMOTION:
      if (OpenPad* pad = Find(event.jhat.which, false);
          pad != nullptr && event.jhat.hat == kRawHat) {
        pad->steering.SetHat(event.jhat.value);
        pad->moved = true;
      }
      break;
    case SDL_JOYBUTTONDOWN:
      if (OpenPad* pad = Find(event.jbutton.which, false)) Press(*pad, kStopKey);
      break;
    default:
      break;
  }
  // Every event of SDL's joysticks and game controllers, which come before those of touch.
  return event.type >= SDL_JOYAXISMOTION && event.type < SDL_FINGERDOWN;
}

void Pads::Press(OpenPad& pad, std::uint16_t key) {
  Steer(pad);
  sendKey_(key);
}

void Pads::Steer(OpenPad& pad) {
  if (!pad.moved) return;
  pad.moved = false;
  if (const std::optional<std::uint16_t> key = pad.steering.Look()) sendKey_(*key);
}

bool Pads::AttachVirtualPad() {
  if (!Start()) return false;
  SDL_VirtualJoystickDesc pad{};
  pad.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
  pad.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
  pad.naxes = 2;
  pad.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
  pad.button_mask = kVirtualButtons;
  pad.axis_mask = kVirtualAxes;
  pad.name = "Korvalo virtual pad";
  const int index = sdl_->JoystickAttachVirtualEx(&pad);
  if (index < 0) return false;
  OpenDevice(index);
  return true;
}

}  // namespace korvalo
