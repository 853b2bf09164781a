#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Recording by playing: the real game, started with KORVALO_RECORD, writes the keys pressed at its
# window with their ticks; kvl play reads the file, and a pause of one and a half seconds shows as
# about fifteen ticks between the two P.
# Usage: record_by_playing.sh GAME KVL DATA_DIR
source "$(dirname "$0")/../e2e/lib/xgame.sh" "$1"
kvl=$2
data=$3
recording=$work/played.keys

press() {
  xdotool windowfocus --sync "$window"
  xdotool key "$1"
}

KORVALO_RECORD=$recording start_game T "$data/lev1.kvl"
sleep 0.5
press Right
sleep 0.3
press Down
sleep 0.3
press p
sleep 1.5
press p
sleep 0.3
press Left
sleep 0.3
stop_game
cat "$recording"

fail() {
  echo "$1"
  exit 1
}
keys=$(grep -v -e '^#' -e '^phase ' "$recording" | awk '{print $2}' | tr '\n' ' ')
[ "$keys" = "Right Down P P Left " ] || fail "recorded keys: '$keys'"
# lev1 has no pads: only the periodic repaint's phase, somewhere in its 30 s.
grep -Eq '^phase Timer5 [0-9]+$' "$recording" || fail "no phase of Timer5 in the recording"
! grep -q '^phase bi' "$recording" || fail "a phase of bi in a level without pads"
pause=$(grep -v '^#' "$recording" | awk '$2 == "P" {t[n++] = $1} END {print t[1] - t[0]}')
[ "$pause" -ge 12 ] && [ "$pause" -le 20 ] || fail "the pause lasted $pause ticks"
# Five keys do not win lev1: kvl play says so with its exit code 3.
status=0
"$kvl" play "$data/lev1.kvl" "$recording" --json >"$work/replay.json" || status=$?
[ "$status" -eq 3 ] || fail "kvl play does not take the recording (exit $status)"
grep -q '"keys_played":5,"keys_total":5,' "$work/replay.json" ||
  fail "the replay did not play the five keys: $(cat "$work/replay.json")"
