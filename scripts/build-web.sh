#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the browser's page: scripts/build-web.sh SOURCE BUILD, the page then lies in BUILD/web.
# Emscripten's optimizer needs Debian's node modules, which NODE_PATH finds whatever node comes
# first on PATH.
set -eu
src=$1
build=$2
export NODE_PATH=/usr/share/nodejs
emcmake cmake -S "$src" -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" -j "$(nproc)"
