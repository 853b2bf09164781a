#!/bin/sh

# SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The game and the editor from the command line: --help prints the usage and --version the
# version, both with exit code 0 and no window; without a display each says so in one sentence
# and exits 1 instead of Qt's abort.
# Usage: command_lines.sh KORVALO2 (the editor is looked for beside it)
game=$1
editor=$(dirname "$game")/korvalo2-editor
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0

fail() {
  echo "$1"
  cat "$work/out"
  failed=1
}

for program in "$game" "$editor"; do
  name=$(basename "$program")
  # No display at all: whatever the session had is taken away.
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM timeout 20 "$program" --help >"$work/out" 2>&1
  [ $? -eq 0 ] || fail "$name --help: exit not 0"
  grep -q "^Aufruf: $name" "$work/out" || fail "$name --help: no usage"
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM timeout 20 "$program" --version >"$work/out" 2>&1
  [ $? -eq 0 ] || fail "$name --version: exit not 0"
  grep -qx "$name [0-9][0-9.]*" "$work/out" || fail "$name --version: not the version"
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM timeout 20 "$program" >"$work/out" 2>&1
  [ $? -eq 1 ] || fail "$name without a display: exit not 1"
  [ "$(wc -l <"$work/out")" -eq 1 ] || fail "$name without a display: not one line"
  grep -q "^$name: keine Anzeige gefunden" "$work/out" || fail "$name without a display: no sentence"
done

# A test game given a link that is no level says so in the game's words, and no window opens.
code=$("$(dirname "$game")/kvl" link "$(dirname "$0")/../../data/lev1.kvl" --page "")
code=${code#\#level=}
for bad in "1.${code#1.}x" "${code%?????}" "2.${code#1.}"; do
  QT_QPA_PLATFORM=offscreen timeout 20 "$game" T "$bad" >"$work/out" 2>&1
  [ $? -eq 2 ] || fail "korvalo2 T with a bad link: exit not 2"
  grep -q "^korvalo2: .*Level-Link" "$work/out" || fail "korvalo2 T with a bad link: no message"
done
exit $failed
