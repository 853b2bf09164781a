// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QTimer>
#include <memory>
#include <string>

#include "pad/device_watch.h"
#include "pad/pads.h"

class QSocketNotifier;
class QWidget;

namespace korvalo {

// Where pads show: the folder of the input devices' nodes, which the kernel changes when a device
// comes or goes, and the kernel's list of input devices, which tells what each can do.
struct PadPlaces {
  std::string devices = "/dev/input";
  std::string inputClass = "/sys/class/input";
};

// The pads for the game's window, at no cost while there is none: the folder of input devices is
// watched (the kernel tells of a change, nothing wakes in between), and only when the kernel lists
// a pad is SDL loaded and asked for it, 60 times a second while a pad is in use and ten times a
// second once it has lain still for five seconds. (The watch is the kernel's own, not
// QFileSystemWatcher, and the list is read with plain system calls: so the look costs the game's
// memory no pages of Qt's or the C++ library's code for it.) A second after the last pad has gone
// SDL's game controllers stop again.
class PadInput : public QObject {
 public:
  PadInput(Pads::KeySink sendKey, PadPlaces places = {});
  ~PadInput() override;

  // Starts once `view` has painted its first frame, so the pads cost the start nothing.
  void StartAfterFirstFrame(QWidget& view);
  // Watches for pads from now on, and looks for those plugged in already.
  void Start();

  // Whether SDL's game controllers run and are asked for events.
  bool Polling() const { return poll_.isActive(); }
  const Pads& GetPads() const { return pads_; }

  // For measuring the cost of an open pad on a machine without one: the environment variable
  // KORVALO_VIRTUAL_PAD plugs in one of SDL's virtual pads at the start.
  static constexpr const char* kVirtualPadVariable = "KORVALO_VIRTUAL_PAD";

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void DevicesChanged();
  void Wake();
  void Tick();

  Pads pads_;
  PadPlaces places_;
  std::unique_ptr<DeviceWatch> watch_;
  QSocketNotifier* notices_ = nullptr;
  QTimer poll_;
  // Ticks left before SDL stops while no pad is open.
  int lingering_ = 0;
  // Ticks since a pad last did anything.
  int quietTicks_ = 0;
};

}  // namespace korvalo
