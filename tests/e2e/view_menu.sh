#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The menu "Ansicht" on a 1920x1200 screen: the first start takes 1×, "Größe 2×" doubles the
# window and its picture.
E2E_SCREEN=1920x1200
source "$(dirname "$0")/lib/xgame.sh"
start_game
"$python" "$lib/view_menu.py" "$window"
# The next start comes back at the size chosen.
stop_game
start_game
# The window takes its kept size before it is shown; a moment is allowed for the X server to
# report it on a busy machine.
for _ in $(seq 50); do
  eval "$(xdotool getwindowgeometry --shell "$window")"
  [ "$WIDTH" = 1130 ] && break
  sleep 0.1
done
if [ "$WIDTH" != 1130 ]; then
  echo "FAIL: the next start is $WIDTH wide, not 1130"
  exit 1
fi
echo "the next start is 1130 wide again"
