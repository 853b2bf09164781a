#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The game and the editor as native Wayland programs, on weston's headless compositor, read from
# the protocol log (WAYLAND_DEBUG=1): each names itself by its launcher (the app id), paints its
# first frame, opens a box and closes it again, and ends with exit status 0 and no message from
# Qt's Wayland plugin. The game stored at "Größe 2×" comes back twice as large, and stored in
# "Vollbild" it fills the screen. No keyboard reaches a headless compositor: the boxes are
# answered with Return by KORVALO_ANSWER_BOXES.
set -euo pipefail
game=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
lib=$(cd "$(dirname "$0")/lib" && pwd)
root=$(cd "$lib/../../.." && pwd)
editor=$(dirname "$game")/korvalo2-editor
# Each program's app id is the name of its launcher, so the desktop finds the launcher's icon
# and name for its windows.
app_id=io.github.korvalo.Korvalo2
editor_app_id=io.github.korvalo.Korvalo2.Editor
for id in $app_id $editor_app_id; do
  [ -f "$root/packaging/$id.desktop" ] || { echo "FAIL: no launcher packaging/$id.desktop"; exit 1; }
done
screen=(1920 1200)
work=$(mktemp -d)
weston_pid=""
trap '[ -z "$weston_pid" ] || kill "$weston_pid" 2>/dev/null || true
      [ -z "${E2E_KEEP:-}" ] || cp -r "$work" "$E2E_KEEP"
      rm -rf "$work"' EXIT

command -v weston >/dev/null || { echo "FAIL: weston is missing: run scripts/install-deps.sh"; exit 1; }
python=$(python3 -c 'import sys; print(sys.executable)')

# A compositor of the test's own, on a socket in a runtime folder of its own.
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 0700 "$XDG_RUNTIME_DIR"
socket=korvalo-e2e
weston --backend=headless-backend.so --socket=$socket --width="${screen[0]}" \
  --height="${screen[1]}" --idle-time=0 --no-config >"$work/weston.log" 2>&1 &
weston_pid=$!
# Up to 30 s on a busy machine; a compositor that ended meanwhile is reported at once.
for _ in $(seq 300); do
  [ -S "$XDG_RUNTIME_DIR/$socket" ] && break
  kill -0 "$weston_pid" 2>/dev/null || break
  sleep 0.1
done
if [ ! -S "$XDG_RUNTIME_DIR/$socket" ] || ! kill -0 "$weston_pid" 2>/dev/null; then
  echo "FAIL: weston did not start (its log follows)"
  cat "$work/weston.log"
  exit 1
fi

export WAYLAND_DISPLAY=$socket QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=1 SDL_AUDIODRIVER=dummy
export XDG_CONFIG_HOME=$work/config
# Qt's messages with their category, to tell the platform plugin's from the rest.
export QT_MESSAGE_PATTERN='qtmsg %{type} %{category}: %{message}'

# run NAME PROGRAM [ARGS...]: runs PROGRAM in $work until it ends by itself, its standard error
# (the protocol log among it) in $work/NAME.log; fails unless it ends with exit status 0.
run() {
  local name=$1 status=0
  shift
  (cd "$work" && exec timeout 60 "$@") >"$work/$name.out" 2>"$work/$name.log" || status=$?
  if [ "$status" != 0 ]; then
    echo "FAIL: $name ended with exit status $status"
    grep -v '^\[' "$work/$name.log" | tail -20
    echo "its windows, from the protocol log:"
    grep -E 'set_(title|app_id|parent)|xdg_toplevel@[0-9]+\.destroy' "$work/$name.log" | tail -10
    exit 1
  fi
}

# The player starts outside the window: at the first step the game says so in a box and, once the
# box is answered, ends by itself.
"$python" "$lib/small_level.py" | awk 'NR == 97 { $0 = "-100" } 1' >"$work/outside.kvl"
check_game() {
  "$python" "$lib/wayland_log.py" check "$work/$1.log" --app-id "$app_id" \
    --main-title '^Korvalo 2$' --box-title '^korvalo2$' --box-over-main "${@:2}"
}

echo "== the game"
KORVALO_ANSWER_BOXES=1 KORVALO_REPORT_FIRST_FRAME=1 run game "$game" T outside.kvl
grep '^first frame after' "$work/game.log" || { echo "FAIL: the game reported no first frame"; exit 1; }
check_game game

echo "== the game stored at Größe 2×"
mkdir -p "$work/config/Hollwick"
printf '[2.0]\nAnsicht\\Groesse=2\nAnsicht\\Vollbild=false\n' >"$work/config/Hollwick/Korvalo.ini"
KORVALO_ANSWER_BOXES=1 run game2 "$game" T outside.kvl
check_game game2
read -r w1 h1 < <("$python" "$lib/wayland_log.py" frame "$work/game.log" --main-title '^Korvalo 2$')
read -r w2 h2 < <("$python" "$lib/wayland_log.py" frame "$work/game2.log" --main-title '^Korvalo 2$')
if [ $((w2 - w1)) != 565 ] || [ $((h2 - h1)) != 434 ]; then
  echo "FAIL: at Größe 2× the window is ${w2}x${h2}, at 1× ${w1}x${h1}: not 565x434 larger"
  exit 1
fi
echo "at Größe 2× the window is ${w2}x${h2}, 565x434 larger than at 1×"

echo "== the game stored in Vollbild"
printf '[2.0]\nAnsicht\\Groesse=1\nAnsicht\\Vollbild=true\n' >"$work/config/Hollwick/Korvalo.ini"
KORVALO_ANSWER_BOXES=1 run full "$game" T outside.kvl
check_game full --full-screen "${screen[@]}"

echo "== the editor"
# A folder is no level: the editor says so in a box, then shows a new level.
mkdir "$work/no-level.kvl"
KORVALO_ANSWER_BOXES=1 KORVALO_QUIT_AFTER_FIRST_FRAME=1 run editor "$editor" no-level.kvl
"$python" "$lib/wayland_log.py" check "$work/editor.log" --app-id "$editor_app_id" \
  --main-title '^Korvalo 2 Leveleditor – ' --box-title '^Korvalo 2 Leveleditor$'

echo "== the game's window driven in-process: full screen and sizes in one run, a box tied to it"
[ -n "${KORVALO_APP_TESTS:-}" ] || { echo "FAIL: KORVALO_APP_TESTS names no app test program"; exit 1; }
status=0
(cd "$work" && unset WAYLAND_DEBUG && exec timeout 120 "$KORVALO_APP_TESTS" \
  --gtest_filter='OnWayland.*') >"$work/app_tests.log" 2>&1 || status=$?
cat "$work/app_tests.log"
[ "$status" = 0 ] || { echo "FAIL: the app tests on Wayland ended with $status"; exit 1; }
if grep -q '^\[  SKIPPED \]' "$work/app_tests.log"; then
  echo "FAIL: the app tests did not run on Wayland"
  exit 1
fi
