# SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Shared by the end-to-end tests: a private X server, the game started in a scratch folder with its
# own configuration folder, the game's window found, screenshots taken.
# Source it with the game's path in $1; it sets $work, $window and DISPLAY. The screen is
# 1024x768 unless E2E_SCREEN names another size (such as 1920x1200) before it is sourced.
set -euo pipefail
game=$1
lib=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
work=$(mktemp -d)
# With E2E_KEEP set to a folder, the scratch folder (screenshots, logs, the configuration) is
# copied there at the end, for looking at a failure.
trap 'kill $(jobs -p) 2>/dev/null || true; [ -z "${E2E_KEEP:-}" ] || cp -r "$work" "$E2E_KEEP"
      rm -rf "$work"' EXIT

# A display number nobody else uses right now.
for _ in $(seq 50); do
  n=$((100 + RANDOM % 800))
  [ -e "/tmp/.X$n-lock" ] || break
done
export DISPLAY=:$n XDG_CONFIG_HOME=$work/config QT_QPA_PLATFORM=xcb SDL_AUDIODRIVER=dummy
export E2E_WORK=$work
Xvfb "$DISPLAY" -screen 0 "${E2E_SCREEN:-1024x768}x24" -nolisten tcp >"$work/xvfb.log" 2>&1 &
for _ in $(seq 100); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done

# The Python that runs the checks, found once: a version manager's python3 wrapper can take a
# second to start, and the tests start Python many times.
python=$(python3 -c 'import sys; print(sys.executable)')

# start_game [ARGS...]: starts the game in $work and waits for its window.
start_game() {
  (cd "$work" && exec "$game" "$@") >"$work/game.log" 2>&1 &
  game_pid=$!
  window=""
  for _ in $(seq 100); do
    window=$(xdotool search --name '^Korvalo 2$' 2>/dev/null | head -1 || true)
    [ -n "$window" ] && break
    sleep 0.1
  done
  if [ -z "$window" ]; then
    echo "the window did not open"
    cat "$work/game.log"
    exit 1
  fi
}

# stop_game: ends the game that start_game started and waits until its window is gone.
stop_game() {
  kill "$game_pid" 2>/dev/null || true
  wait "$game_pid" 2>/dev/null || true
  for _ in $(seq 50); do
    xdotool search --name '^Korvalo 2$' >/dev/null 2>&1 || break
    sleep 0.1
  done
}

# screenshot NAME: the whole screen as $work/NAME.png
screenshot() {
  import -window root "$work/$1.png"
}
