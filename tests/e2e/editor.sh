#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The level editor from outside: it opens a shipped level named on its command line, Strg+S
# without an edit leaves every byte, a mouse drag of one dot saved changes exactly that dot's two
# lines, and Strg+Q ends it.
source "$(dirname "$0")/lib/xgame.sh"
editor=$(cd "$(dirname "$game")" && pwd)/korvalo2-editor
data=$(cd "$lib/../../../data" && pwd)
cp "$data/lev4.kvl" "$work/lev4.kvl"

(cd "$work" && exec "$editor" lev4.kvl) >"$work/editor.log" 2>&1 &
editor_pid=$!
window=""
for _ in $(seq 100); do
  window=$(xdotool search --name '^Korvalo 2 Leveleditor – lev4.kvl$' 2>/dev/null | head -1 || true)
  [ -n "$window" ] && break
  sleep 0.1
done
[ -n "$window" ] || { echo "the editor's window did not open"; cat "$work/editor.log"; exit 1; }
sleep 0.5
xdotool windowfocus --sync "$window"

xdotool key ctrl+s
sleep 0.5
cmp "$data/lev4.kvl" "$work/lev4.kvl" || { echo "Strg+S without an edit changed the file"; exit 1; }

# The view opens at zoom 1 on this small screen: find the level's corner, then drag p5 by
# (+7, -3).
"$python" "$lib/editor_ui.py" drag "$window" "$work/lev4.kvl" dot:5:7:-3
sleep 0.3
xdotool key ctrl+s
sleep 0.5
"$python" "$lib/editor_ui.py" edits "$data/lev4.kvl" "$work/lev4.kvl" dot:5:7:-3

xdotool key ctrl+q
for _ in $(seq 50); do
  kill -0 "$editor_pid" 2>/dev/null || break
  sleep 0.1
done
if kill -0 "$editor_pid" 2>/dev/null; then
  echo "Strg+Q did not end the editor"
  exit 1
fi
