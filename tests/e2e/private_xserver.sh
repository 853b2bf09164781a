#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The X server that every end-to-end test, screenshot and measurement starts: two started at the
# same moment take two displays; the server keeps its state when its last client leaves (a reset
# would refuse the next game while it runs, and wipes the root window's properties, which is what
# this test looks at); a server that cannot start says so and fails.
set -euo pipefail
xserver=$(cd "$(dirname "$0")/../.." && pwd)/scripts/private-xserver
work=$(mktemp -d)
pids=()
trap 'kill "${pids[@]}" 2>/dev/null || true; rm -rf "$work"' EXIT

"$xserver" 640x480 >"$work/a" &
"$xserver" 640x480 >"$work/b" &
wait
read -r display_a pid_a <"$work/a"
read -r display_b pid_b <"$work/b"
pids=("$pid_a" "$pid_b")
if [ "$display_a" = "$display_b" ]; then
  echo "two servers started together took the same display $display_a"
  exit 1
fi

# One client sets a property on the root window and leaves; the next one must still find it.
DISPLAY=$display_a xprop -root -f KORVALO_PROBE 8s -set KORVALO_PROBE kept
if ! DISPLAY=$display_a xprop -root KORVALO_PROBE | grep -q '"kept"'; then
  echo "the server on $display_a reset when its last client left"
  exit 1
fi

if "$xserver" 0x0 "$work/bad.log" 2>"$work/bad.err"; then
  echo "a server with an impossible screen was reported as started"
  exit 1
fi
grep -q "Xvfb ended before it accepted clients" "$work/bad.err" || {
  echo "no clear message for a server that could not start:"
  cat "$work/bad.err"
  exit 1
}
echo "private X servers: $display_a and $display_b, state kept, a bad screen refused"
