// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sdl/sdl_library.h"

#include <dlfcn.h>

namespace korvalo {

namespace {

constexpr const char* kLibrary = "libSDL2-2.0.so.0";

}  // namespace

void* OpenSdlLibrary() {
  return dlopen(kLibrary, RTLD_NOW | RTLD_LOCAL);
}

void CloseSdlLibrary(void* library) {
  dlclose(library);
}

void* FindSdlSymbol(void* library, const char* name) {
  return dlsym(library, name);
}

}  // namespace korvalo
