#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Takes the README's picture of the game being played: level 3 in test mode under a private Xvfb,
# steered by the keys of its shipped solution, sent with xdotool at their ticks (100 ms each)
# until tick STOP, then the game's window alone saved as a PNG.
# Usage: scripts/make-screenshot.sh [GAME [OUT [STOP]]]
#        (defaults: build/korvalo2, docs/screenshot.png, 150)
# Needs Xvfb, xdotool, ImageMagick and python3 (scripts/install-deps.sh brings them). Wall-clock
# keys never land exactly on the game's ticks, so each run shows a slightly different moment
# (now and then one after a life was lost); look at the picture before keeping it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
game=$(realpath "${1:-$root/build/korvalo2}")
out=$(realpath -m "${2:-$root/docs/screenshot.png}")
stop=${3:-150}
source "$root/tests/e2e/lib/xgame.sh" "$game"

start_game T "$root/data/lev3.kvl"
# The level's play begins as the window opens: tick 0 is counted from here.
opened=$(date +%s.%N)
xdotool windowfocus --sync "$window"
"$python" - "$root/data/solutions/lev3.keys" "$stop" "$opened" <<'PY'
import subprocess
import sys
import time

# The key script's names as X11 knows them.
X11 = {"PageUp": "Prior", "PageDown": "Next"}
script, stop, start = sys.argv[1], int(sys.argv[2]), float(sys.argv[3])
for line in open(script, encoding="utf-8"):
    line = line.split("#")[0].split()
    if not line:
        continue
    tick, key = int(line[0]), line[1]
    if tick > stop:
        break
    time.sleep(max(0.0, start + tick / 10 - time.time()))
    subprocess.run(["xdotool", "key", X11.get(key, key)], check=True)
time.sleep(max(0.0, start + stop / 10 - time.time()))
PY
import -window "$window" -strip -define png:exclude-chunks=date,time "$out"
stop_game
echo "wrote $out"
