#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
# SPDX-License-Identifier: GPL-3.0-or-later
# An author's whole round with the editor, by mouse: a level made from the new-level template (a
# wall taken from the palette, then it and three dots dragged elsewhere), saved through
# Datei → Speichern unter…, found sound by kvl check and by Level → Prüfen, solved by Level → Lösen
# with its keys kept beside it, that solution won again by kvl play, and the level played with
# Level → Testspielen: the game opens in test mode on a copy with the wall and the dots where the
# author put them. Datei → Beenden ends the game, Strg+Q the editor.
source "$(dirname "$0")/lib/xgame.sh"
bin=$(cd "$(dirname "$game")" && pwd)
editor=$bin/korvalo2-editor
kvl=$bin/kvl
ui() { "$python" "$lib/editor_ui.py" "$@"; }
# The taken wall is Shape6, the first parked one; the dots stay clear of the walls, of the
# player's start and of the enemy's way down to it.
moves=(wall:6:-160:40 dot:3:20:70 dot:14:30:-60 dot:20:-10:30)

set -E
shopt -s inherit_errexit
step=""
trap 'echo "FAILED at step: $step" >&2' ERR
at() {
  step=$1
  echo "-- $step"
}
fail() {
  echo "$1" >&2
  false
}

# wait_window TITLE SECONDS: the id of the shown window whose whole title is TITLE.
wait_window() {
  local found=""
  for _ in $(seq $((${2:-10} * 10))); do
    found=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -1 || true)
    [ -n "$found" ] && break
    sleep 0.1
  done
  [ -n "$found" ] || fail "no window titled '$1' within ${2:-10} s"
  echo "$found"
}
# wait_gone WINDOW: until that window is no longer shown.
wait_gone() {
  for _ in $(seq 50); do
    xdotool search --onlyvisible --name '' 2>/dev/null | grep -qx "$1" || return 0
    sleep 0.1
  done
  fail "window $1 is still shown"
}
# answer WINDOW: Return on a box, taking its default button, and wait until it has gone.
answer() {
  xdotool windowfocus --sync "$1"
  xdotool key Return
  wait_gone "$1"
}
# save_as NAME: Datei → Speichern unter…, the name typed into the dialog; waits until the
# editor's title carries it.
save_as() {
  ui menu "$window" 0 3
  local dialog
  dialog=$(wait_window 'Speichern unter')
  xdotool windowfocus --sync "$dialog"
  xdotool key ctrl+a
  xdotool type --delay 20 "$work/$1"
  xdotool key Return
  wait_window "Korvalo 2 Leveleditor – $1" >/dev/null
  [ -s "$work/$1" ] || fail "$1 was not written"
}
# ended PID: the process is gone (a detached one may linger as a zombie until it is reaped).
ended() {
  local state
  state=$(ps -o stat= -p "$1" 2>/dev/null || true)
  [ -z "$state" ] || [[ $state == Z* ]]
}
wait_ended() {
  for _ in $(seq 100); do
    ended "$1" && return 0
    sleep 0.1
  done
  fail "process $1 ($2) still runs"
}
# kvl_sound FILE: kvl check finds no fault in it.
kvl_sound() {
  local report
  report=$("$kvl" check "$work/$1") || fail "kvl check $1 failed: $report"
  echo "$report"
  grep -q ': fault: ' <<<"$report" && fail "kvl check lists a fault in $1"
  grep -qx "$work/$1: sound (.*)" <<<"$report" || fail "kvl check does not call $1 sound"
}

at "start the editor without a file"
(cd "$work" && exec "$editor") >"$work/editor.log" 2>&1 &
editor_pid=$!
window=$(wait_window 'Korvalo 2 Leveleditor – Unbenannt') || fail "$(cat "$work/editor.log")"

at "take a wall from the palette and save the draft (Speichern unter…)"
ui toolbar "$window"
save_as entwurf.kvl
kvl_sound entwurf.kvl

at "Level → Prüfen on the draft, which kvl check calls sound"
ui no-problems "$window"
ui menu "$window" 2 0
box=$(ui box 'Korvalo 2 Leveleditor' "$work/sound.box") || fail "$box"
answer "$box"

at "drag the wall and three dots with the mouse"
for move in "${moves[@]}"; do
  ui drag "$window" "$work/entwurf.kvl" "$move"
done

at "save the level (Speichern unter…)"
save_as irrweg.kvl
ui edits "$work/entwurf.kvl" "$work/irrweg.kvl" "${moves[@]}"

at "kvl check on the saved level"
kvl_sound irrweg.kvl

at "Level → Prüfen on the saved level"
ui no-problems "$window"
ui menu "$window" 2 0
box=$(ui same-box 'Korvalo 2 Leveleditor' "$work/sound.box") || fail "$box"
answer "$box"

at "Level → Lösen, the solution played, its keys saved"
ui menu "$window" 2 1
# The search takes a second; the run is shown at the game's pace, 100 ms a tick.
box=$(wait_window 'Korvalo 2 Leveleditor' 120)
# What the box said, for looking at when no keys come of it.
sleep 0.3
xwd -id "$box" -silent | convert xwd:- "$work/loesen.png"
answer "$box"
for _ in $(seq 50); do
  [ -s "$work/irrweg.keys" ] && break
  sleep 0.1
done
[ -s "$work/irrweg.keys" ] || fail "no irrweg.keys beside the level"

at "kvl play wins with the saved keys"
result=$("$kvl" play "$work/irrweg.kvl" "$work/irrweg.keys" --json) || fail "kvl play failed"
echo "$result"
grep -q '"won":true' <<<"$result" || fail "the saved keys do not win"
grep -q '"dots_left":0' <<<"$result" || fail "dots left after the win"

at "Level → Testspielen"
ui menu "$window" 2 -1
game_window=$(wait_window 'Korvalo 2')
game_pid=$(xdotool getwindowpid "$game_window")
mapfile -d '' args <"/proc/$game_pid/cmdline"
[ "${#args[@]}" = 3 ] && [ "$(basename "${args[0]}")" = korvalo2 ] && [ "${args[1]}" = T ] ||
  fail "the game was started as: ${args[*]}"
copy=${args[2]}
[ "$copy" != "$work/irrweg.kvl" ] || fail "the game plays the saved file, not a copy"
cmp "$copy" "$work/irrweg.kvl" || fail "the game's copy differs from the saved level"
ui played "$game_window" "$work/entwurf.kvl" "$work/irrweg.kvl" "${moves[@]}"
screenshot testspielen

at "Datei → Beenden ends the game"
ui menu "$game_window" 0 -1
wait_ended "$game_pid" game

at "Strg+Q ends the editor"
xdotool windowfocus --sync "$window"
xdotool key ctrl+q
wait_ended "$editor_pid" editor
wait "$editor_pid" || fail "the editor ended with status $?"
