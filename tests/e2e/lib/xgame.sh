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
xvfb_pid=""
trap 'kill $(jobs -p) $xvfb_pid 2>/dev/null || true; [ -z "${E2E_KEEP:-}" ] || cp -r "$work" "$E2E_KEEP"
      rm -rf "$work"' EXIT

# A private X server on a display number of its own choosing, which stays up between games.
if ! server=$("$lib/../../../scripts/private-xserver" "${E2E_SCREEN:-1024x768}" "$work/xvfb.log"); then
  echo "the private X server did not start"
  exit 1
fi
read -r DISPLAY xvfb_pid <<<"$server"
export DISPLAY XDG_CONFIG_HOME=$work/config QT_QPA_PLATFORM=xcb SDL_AUDIODRIVER=dummy
export E2E_WORK=$work

# The Python that runs the checks, found once: a version manager's python3 wrapper can take a
# second to start, and the tests start Python many times.
python=$(python3 -c 'import sys; print(sys.executable)')

# start_game [ARGS...]: starts the game in $work and waits for its window and its first painted
# frame.
start_game() {
  (cd "$work" && KORVALO_REPORT_FIRST_FRAME=1 exec "$game" "$@") >"$work/game.log" 2>&1 &
  game_pid=$!
  window=""
  # Up to 30 s on a busy machine; a game that ended meanwhile is reported at once.
  for _ in $(seq 300); do
    window=$(xdotool search --name '^Korvalo 2$' 2>/dev/null | head -1 || true)
    [ -n "$window" ] && break
    kill -0 "$game_pid" 2>/dev/null || break
    sleep 0.1
  done
  if [ -z "$window" ]; then
    echo "the window did not open"
    cat "$work/game.log"
    exit 1
  fi
  for _ in $(seq 300); do
    grep -q "^first frame after" "$work/game.log" && return 0
    kill -0 "$game_pid" 2>/dev/null || break
    sleep 0.1
  done
  echo "the window painted no frame"
  cat "$work/game.log"
  exit 1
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

# screenshot_until NAME CHECK [ARGS...]: takes the screen as $work/NAME.png until CHECK passes on
# it, for up to 15 s: a frame reaches the X server a moment after the game painted it, later on a
# busy machine. CHECK's last word is shown either way.
screenshot_until() {
  local name=$1 out=""
  shift
  for _ in $(seq 75); do
    screenshot "$name"
    if out=$("$@" 2>&1); then
      echo "$out"
      return 0
    fi
    sleep 0.2
  done
  echo "$out"
  return 1
}
