#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
# SPDX-License-Identifier: GPL-3.0-or-later

# How the frames reach the X server follows the size the window starts at, also when that size is
# the one kept from the last run: a shared-memory image from a size of 3 on and in full screen,
# the server's socket below. A shared image shows as a shared segment in the game's memory map.
source "$(dirname "$0")/lib/xgame.sh"

shared_segments() {
  grep -cE '/SYSV|/memfd:' "/proc/$game_pid/maps" || true
}

# kept (the view group's lines, empty for a first start) and what the frames should travel by.
cases=(
  ":socket"
  "Groesse=2:socket"
  "Groesse=3:shared"
  "Vollbild=true:shared"
  "Groesse=4,Vollbild=false:shared"
)
failed=0
for case in "${cases[@]}"; do
  kept=${case%:*} expected=${case##*:}
  rm -rf "$XDG_CONFIG_HOME"
  mkdir -p "$XDG_CONFIG_HOME/Hollwick"
  if [ -n "$kept" ]; then
    { echo "[2.0]"; tr ',' '\n' <<<"$kept" | sed 's/^/Ansicht\\/'; } \
      >"$XDG_CONFIG_HOME/Hollwick/Korvalo.ini"
  fi
  start_game
  segments=$(shared_segments)
  stop_game
  seen=socket
  [ "$segments" -eq 0 ] || seen=shared
  echo "kept '${kept:-nothing}': frames by $seen"
  if [ "$seen" != "$expected" ]; then
    echo "  expected $expected"
    failed=1
  fi
done

# The player's own setting of the toolkit's variable wins over the kept size.
mkdir -p "$XDG_CONFIG_HOME/Hollwick"
printf '[2.0]\nAnsicht\\Groesse=3\n' >"$XDG_CONFIG_HOME/Hollwick/Korvalo.ini"
QT_XCB_NO_MITSHM=1 start_game
segments=$(shared_segments)
stop_game
echo "kept size 3 with QT_XCB_NO_MITSHM=1: $segments shared segments"
[ "$segments" -eq 0 ] || failed=1
exit "$failed"
