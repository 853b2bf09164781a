// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pad/device_watch.h"

#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <utility>

namespace korvalo {

namespace {

// A device node made or removed, its rights changed (udev hands a pad to the user a moment after
// the kernel made it), renamed; and the folder itself going.
constexpr std::uint32_t kNotices =
    IN_CREATE | IN_DELETE | IN_ATTRIB | IN_MOVED_FROM | IN_MOVED_TO | IN_DELETE_SELF;

bool IsFolder(const std::string& path) {
  struct stat status {};
  return stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

std::string FolderAbove(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

}  // namespace

DeviceWatch::DeviceWatch(std::string devices)
    : devices_(std::move(devices)), fd_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
  Follow();
}

DeviceWatch::~DeviceWatch() {
  if (fd_ >= 0) close(fd_);
}

void DeviceWatch::Follow() {
  if (fd_ < 0) return;
  const std::string folder = IsFolder(devices_) ? devices_ : FolderAbove(devices_);
  if (folder == watched_ && watch_ >= 0) return;
  if (watch_ >= 0) inotify_rm_watch(fd_, watch_);
  watch_ = inotify_add_watch(fd_, folder.c_str(), kNotices);
  watched_ = watch_ >= 0 ? folder : std::string();
}

bool DeviceWatch::TakeNotices() {
  if (fd_ < 0) return false;
  bool any = false;
  std::array<char, 4096> buffer{};
  while (read(fd_, buffer.data(), buffer.size()) > 0) any = true;
  if (any) Follow();
  return any;
}

}  // namespace korvalo
