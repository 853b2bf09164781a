#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
# SPDX-License-Identifier: GPL-3.0-or-later

# P pauses a running level: the blue "Pause" label covers the strip and nothing in the playfield
# moves; P again takes the label away and the enemy walks on.
source "$(dirname "$0")/lib/xgame.sh"
"$python" "$lib/small_level.py" >"$work/small.kvl"
start_game T small.kvl
"$python" "$lib/pause.py" "$window"
