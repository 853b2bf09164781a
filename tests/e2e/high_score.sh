#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The end of a game: the player walks into the trap until the lives are gone, answers the offer
# with Return, types a name and Return; the entry lands in place 1 of the stored table, and the
# "Highscore" window shows it exactly as it shows a table that holds that entry.
source "$(dirname "$0")/lib/xgame.sh"
"$python" "$lib/row_level.py" 2 130 >"$work/trap.kvl"
ini=$XDG_CONFIG_HOME/Hollwick/Korvalo.ini

# What the view shows for a table holding only Testerin with 20 points.
mkdir -p "$(dirname "$ini")"
printf '[2.0]\nHigh\\1=Testerin}20\n' >"$ini"
start_game
"$python" "$lib/high_score.py" view "$window" "$work/prepared.panel"
stop_game
rm "$ini"

start_game T trap.kvl
"$python" "$lib/high_score.py" view "$window" "$work/empty.panel"
"$python" "$lib/high_score.py" lose "$window" Testerin 20
"$python" "$lib/high_score.py" view "$window" "$work/after.panel"
"$python" "$lib/high_score.py" differ "$work/after.panel" "$work/empty.panel"
"$python" "$lib/high_score.py" same "$work/after.panel" "$work/prepared.panel"
