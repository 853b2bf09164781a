#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
# SPDX-License-Identifier: GPL-3.0-or-later

# `korvalo2 T FILE` starts with that level laid out and running: the wall of the level shows,
# the cover is gone and the rows read 0 0 0 0 0, 0 0 4, 0 1.
source "$(dirname "$0")/lib/xgame.sh"
python3 "$lib/small_level.py" >"$work/small.kvl"
start_game T small.kvl
screenshot_until running "$python" "$lib/check_test_mode.py" "$work/running.png" "$window"
