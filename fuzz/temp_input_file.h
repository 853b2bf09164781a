// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace korvalo::fuzz {

// The input as a file on disk, so that it goes through the game's own file reading. One file per
// process, in TMPDIR, else in memory (/dev/shm) where there is one, else in /tmp. It is rewritten
// in place and cut to the input's length: a file truncated to nothing and filled again is written
// through to the disk at its close by ext4, which costs more than the whole run.
inline const std::string& WriteInputFile(const std::uint8_t* data, std::size_t size) {
  static const std::string path = [] {
    struct stat shm;
    const char* dir = std::getenv("TMPDIR");
    if (dir == nullptr)
      dir = stat("/dev/shm", &shm) == 0 && S_ISDIR(shm.st_mode) ? "/dev/shm" : "/tmp";
    return std::string(dir) + "/korvalo-fuzz-" + std::to_string(getpid()) + ".kvl";
  }();
  const int fd = open(path.c_str(), O_WRONLY | O_CREAT, 0600);
  if (fd < 0) std::abort();
  for (std::size_t written = 0; written < size;) {
    const ssize_t n = pwrite(fd, data + written, size - written, static_cast<off_t>(written));
    if (n <= 0) std::abort();
    written += static_cast<std::size_t>(n);
  }
  if (ftruncate(fd, static_cast<off_t>(size)) != 0) std::abort();
  close(fd);
  return path;
}

}  // namespace korvalo::fuzz
