# Shared by the end-to-end tests: a private X server, the game started in a scratch folder with its
# own configuration folder, the game's window found, screenshots taken.
# Source it with the game's path in $1; it sets $work, $window and DISPLAY.
set -euo pipefail
game=$1
lib=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT

# A display number nobody else uses right now.
for _ in $(seq 50); do
  n=$((100 + RANDOM % 800))
  [ -e "/tmp/.X$n-lock" ] || break
done
export DISPLAY=:$n XDG_CONFIG_HOME=$work/config QT_QPA_PLATFORM=xcb SDL_AUDIODRIVER=dummy
Xvfb "$DISPLAY" -screen 0 1024x768x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
for _ in $(seq 100); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done

# start_game [ARGS...]: starts the game in $work and waits for its window.
start_game() {
  (cd "$work" && exec "$game" "$@") >"$work/game.log" 2>&1 &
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

# screenshot NAME: the whole screen as $work/NAME.png
screenshot() {
  import -window root "$work/$1.png"
}
