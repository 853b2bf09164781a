// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/pad_input.h"

#include <QEvent>
#include <QSocketNotifier>
#include <QWidget>
#include <algorithm>

#include "pad/input_devices.h"

namespace korvalo {

namespace {

// While a pad is in use its events are taken 60 times a second, so a push reaches the game's next
// step (every 100 ms) almost always as a key pressed at the same moment would. A pad left lying
// is asked ten times a second: its first push then waits up to one step.
constexpr int kPollMs = 16;
constexpr int kRestingPollMs = 100;
constexpr int kRestAfterTicks = 5000 / kPollMs;
// After the kernel shows a new pad, udev may take a moment before SDL may open it: SDL is asked
// for that long before it stops again.
constexpr int kSettleTicks = 3000 / kPollMs;
// After the last pad has gone: a pad that reconnects (a wireless one, a loose cable) is taken
// up again without starting SDL anew.
constexpr int kLingerTicks = 1000 / kPollMs;

}  // namespace

PadInput::PadInput(Pads::KeySink sendKey, PadPlaces places)
    : pads_(std::move(sendKey)), places_(std::move(places)) {
  poll_.setInterval(kPollMs);
  connect(&poll_, &QTimer::timeout, this, [this] { Tick(); });
}

// The notifier goes before the watch whose descriptor it listens to.
PadInput::~PadInput() {
  delete notices_;
}

void PadInput::StartAfterFirstFrame(QWidget& view) {
  view.installEventFilter(this);
}

bool PadInput::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Paint) {
    watched->removeEventFilter(this);
    // After the frame has gone to the screen.
    QTimer::singleShot(0, this, [this] { Start(); });
  }
  return false;
}

void PadInput::Start() {
  if (!watch_) {
    watch_ = std::make_unique<DeviceWatch>(places_.devices);
    if (watch_->Descriptor() >= 0) {
      notices_ = new QSocketNotifier(watch_->Descriptor(), QSocketNotifier::Read, this);
      connect(notices_, &QSocketNotifier::activated, this, [this] {
        if (watch_->TakeNotices()) DevicesChanged();
      });
    }
  }
  if (qEnvironmentVariableIsSet(kVirtualPadVariable) && pads_.AttachVirtualPad()) Wake();
  DevicesChanged();
}

void PadInput::DevicesChanged() {
  if (AnyPadListed(places_.inputClass)) Wake();
}

void PadInput::Wake() {
  if (!pads_.Start()) return;
  lingering_ = std::max(lingering_, kSettleTicks);
  quietTicks_ = 0;
  if (!poll_.isActive() || poll_.interval() != kPollMs) poll_.start(kPollMs);
}

void PadInput::Tick() {
  if (pads_.Poll()) {
    quietTicks_ = 0;
    if (poll_.interval() != kPollMs) poll_.start(kPollMs);
  } else if (++quietTicks_ == kRestAfterTicks) {
    poll_.start(kRestingPollMs);
  }
  if (pads_.Open() > 0) {
    lingering_ = kLingerTicks;
    return;
  }
  if (--lingering_ > 0) return;
  poll_.stop();
  pads_.Stop();
}

}  // namespace korvalo
