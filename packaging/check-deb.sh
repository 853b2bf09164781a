#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the Debian package of a build with cpack, in a scratch folder, and checks it with lintian:
# no error and no warning. Usage: check-deb.sh BUILD_DIR
set -euo pipefail
build=$1
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT

(cd "$build" && cpack -G DEB -B "$stage" >"$stage/cpack.log" 2>&1) ||
  { cat "$stage/cpack.log"; echo "FAIL: cpack did not build the package"; exit 1; }
deb=$(find "$stage" -maxdepth 1 -name 'korvalo2_*.deb' | head -1)
[ -n "$deb" ] || { cat "$stage/cpack.log"; echo "FAIL: cpack wrote no korvalo2_*.deb"; exit 1; }

# Warnings and errors fail; the lower levels (info, pedantic) are shown for reading.
lintian --fail-on error,warning --display-level '>=info' "$deb"
echo "lintian: $(basename "$deb") has no error and no warning"
