#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The intro: Datei -> Neues Spiel, chosen with the mouse, counts all rows down from the nines, one
# step per tick, and ends on 0 0 0 0 0, 0 0 4, 0 1 with level 1 laid out.
source "$(dirname "$0")/lib/xgame.sh"
start_game
"$python" "$lib/intro.py" "$window"
