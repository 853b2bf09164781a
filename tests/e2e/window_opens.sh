#!/usr/bin/env bash
# Starts the real game under Xvfb, takes a screenshot of the whole screen and checks the pixels
# of the window that just opened: border walls, the cover, the labels, the nines and the bar.
set -euo pipefail
game=$1
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT

display=:$((90 + RANDOM % 400))
Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
for _ in $(seq 50); do xdpyinfo -display "$display" >/dev/null 2>&1 && break; sleep 0.1; done
export DISPLAY=$display XDG_CONFIG_HOME=$work/config QT_QPA_PLATFORM=xcb
cd "$work"
"$game" >"$work/game.log" 2>&1 &

window=""
for _ in $(seq 100); do
  window=$(xdotool search --name '^Korvalo 2$' 2>/dev/null | head -1 || true)
  [ -n "$window" ] && break
  sleep 0.1
done
[ -n "$window" ] || { echo "the window did not open"; cat "$work/game.log"; exit 1; }
sleep 0.5
import -window root "$work/screen.png"
python3 "$here/check_start_screen.py" "$work/screen.png" "$window"
