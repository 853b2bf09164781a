// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/startup_clock.h"

#include <time.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace korvalo {

// Dates the process start and the present on one boot-time clock and reports the difference, and
// also reads the CPU time used and opens the file for timing records. Both ends of the difference
// are held in microseconds: the present comes from clock_gettime, the start from an environment
// variable or, failing that, from the kernel's tick count.
std::int64_t BootTimeMicroseconds() {
#ifdef __linux__
  timespec now{};
  clock_gettime(CLOCK_BOOTTIME, &now);
  return static_cast<std::int64_t>(now.tv_sec) * 1'000'000 + now.tv_nsec / 1000;
#else
  return -1;
#endif
}

namespace {

// The start of this process in microseconds of the boot-time clock, dated by the kernel in
// clock ticks (field 22 of /proc/self/stat); -1 when unreadable.
double KernelStartMicroseconds() {
  std::ifstream stat("/proc/self/stat");
  std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
  // The process name in field 2 may itself hold spaces or brackets, so the last ')' ends it; field
  // 3 begins two characters on.
  const auto afterName = text.rfind(')');
  if (afterName == std::string::npos) return -1;
  std::istringstream fields(text.substr(afterName + 2));
  std::string field;
  // Each pass overwrites the same string, so field 22 is what remains.
  for (int i = 3; i <= 22 && fields >> field; ++i) {
  }
  const double ticks = static_cast<double>(sysconf(_SC_CLK_TCK));
  // At 100 ticks a second, 12345 ticks become 123.45 s, or 123450000 microseconds.
  return std::stod(field) / ticks * 1e6;
}

}  // namespace

double MillisecondsSinceProcessStart() {
#ifdef __linux__
  double start = -1;
  if (const char* launched = std::getenv("KORVALO_EXEC_BOOTTIME_NS")) {
    // Nanoseconds become microseconds; text that is no number gives 0 and falls through to the
    // kernel's date.
    start = std::strtod(launched, nullptr) / 1000.0;
  }
  if (start <= 0) start = KernelStartMicroseconds();
  if (start < 0) return -1;
  return (static_cast<double>(BootTimeMicroseconds()) - start) / 1000.0;
#else
  return -1;
#endif
}

double ProcessCpuMilliseconds() {
  timespec used{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &used);
  return static_cast<double>(used.tv_sec) * 1e3 + static_cast<double>(used.tv_nsec) / 1e6;
}

std::FILE* PerfLog() {
  // Initialised once, so a failed open stays null for the whole run.
  static std::FILE* const log = [] {
    const char* path = std::getenv("KORVALO_PERF_LOG");
    std::FILE* file = path != nullptr && *path != '\0' ? std::fopen(path, "w") : nullptr;
    if (file != nullptr) setvbuf(file, nullptr, _IOLBF, 0);
    return file;
  }();
  return log;
}

}  // namespace korvalo
