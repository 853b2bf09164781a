#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
# SPDX-License-Identifier: GPL-3.0-or-later

# `korvalo2 T FILE` starts with that level laid out and running: the wall of the level shows,
# the cover is gone and the rows read 0 0 0 0 0, 0 0 4, 0 1.
source "$(dirname "$0")/lib/xgame.sh"
python3 "$lib/small_level.py" >"$work/small.kvl"
start_game T small.kvl
screenshot_until running "$python" "$lib/check_test_mode.py" "$work/running.png" "$window"

# The same level given as its link, and as its code alone: the same running level.
kvl=$(dirname "$game")/kvl
link=$("$kvl" link "$work/small.kvl" --page "https://example.org/korvalo2/")
for level in "$link" "${link#*#level=}"; do
  stop_game
  rm "$work/small.kvl"
  start_game T "$level"
  screenshot_until linked "$python" "$lib/check_test_mode.py" "$work/linked.png" "$window"
  "$kvl" link "$link" >/dev/null  # kvl takes the link too
  python3 "$lib/small_level.py" >"$work/small.kvl"
done
