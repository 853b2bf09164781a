// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/pad_input.h"

#include <QEvent>
#include <QFileInfo>
#include <QWidget>
#include <algorithm>

#include "pad/input_devices.h"

namespace korvalo {

namespace {

constexpr int kPollMs = 16;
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
  connect(&watcher_, &QFileSystemWatcher::directoryChanged, this, [this] { DevicesChanged(); });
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
  Watch();
  if (qEnvironmentVariableIsSet(kVirtualPadVariable) && pads_.AttachVirtualPad()) Wake();
  DevicesChanged();
}

// Without a folder of input devices (yet), its parent is watched until it appears.
void PadInput::Watch() {
  const QString path =
      QFileInfo(places_.devices).isDir() ? places_.devices : QFileInfo(places_.devices).path();
  if (!watcher_.directories().contains(path)) watcher_.addPath(path);
}

void PadInput::DevicesChanged() {
  Watch();
  if (AnyPadListed(places_.inputClass.toStdString())) Wake();
}

void PadInput::Wake() {
  if (!pads_.Start()) return;
  lingering_ = std::max(lingering_, kSettleTicks);
  if (!poll_.isActive()) poll_.start();
}

void PadInput::Tick() {
  pads_.Poll();
  if (pads_.Open() > 0) {
    lingering_ = kLingerTicks;
    return;
  }
  if (--lingering_ > 0) return;
  poll_.stop();
  pads_.Stop();
}

}  // namespace korvalo
