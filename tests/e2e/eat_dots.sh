#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Eating dots: on a level whose dots lie in a row right of the player, one press of Right walks
# through them, and the score row counts up to ten points a dot.
source "$(dirname "$0")/lib/xgame.sh"
"$python" "$lib/row_level.py" 5 >"$work/row.kvl"
start_game T row.kvl
"$python" "$lib/eat_dots.py" "$window" 5
