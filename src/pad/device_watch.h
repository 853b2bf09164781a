// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

namespace korvalo {

// The kernel's notices (inotify) of devices coming and going in the folder of input device nodes,
// /dev/input: nothing wakes the game between them. Without the folder (yet), the folder above it
// is watched until it appears. The descriptor becomes readable when a notice is waiting.
class DeviceWatch {
 public:
  explicit DeviceWatch(std::string devices);
  ~DeviceWatch();
  DeviceWatch(const DeviceWatch&) = delete;
  DeviceWatch& operator=(const DeviceWatch&) = delete;

  // -1 when the kernel offers no notices.
  int Descriptor() const { return fd_; }
  // Takes the notices waiting; true when there were any. The watch follows the folder as it
  // appears or goes.
  bool TakeNotices();
  // The folder watched now.
  const std::string& Watched() const { return watched_; }

 private:
  void Follow();

  std::string devices_;
  std::string watched_;
  int fd_ = -1;
  int watch_ = -1;
};

}  // namespace korvalo
