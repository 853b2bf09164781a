// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <cstdio>

namespace korvalo {

// Microseconds of the boot-time clock, the clock that also dates a process's start in /proc.
std::int64_t BootTimeMicroseconds();

// Milliseconds since this process was started (exec). A launcher that wants better than the
// kernel's 10 ms dating of the start puts its own boot-time reading, taken just before exec, in
// KORVALO_EXEC_BOOTTIME_NS; otherwise /proc/self/stat dates the start. -1 where neither exists.
double MillisecondsSinceProcessStart();

// CPU time this process has used so far, all threads, in milliseconds.
double ProcessCpuMilliseconds();

// Where timing records for bench/measure go: the file named by KORVALO_PERF_LOG, opened on first
// use; null when the variable is not set, so that a normal run records nothing.
std::FILE* PerfLog();

}  // namespace korvalo
