#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Every include under src/ points down the rooms and every room has its row in the map, and the
# check itself finds an include that points up, a room it does not know, a room without a row and
# a row that allows other rooms (and lets a downward include and the art through).
# Usage: check_includes.sh CHECKER SRC_DIR MAP
checker=$1
src=$2
map=$3
failed=0

"$checker" "$src" "$map" || { echo "src/ or the map disagrees with the rooms' table (above)"; failed=1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/game" "$work/loop" "$work/render" "$work/kvl"
printf '#include "dialogs/settings_store.h"\n' >"$work/game/dispatch.cpp"
printf '#include "game/form1.h"\n#include "loop/figures.h"\n' >"$work/loop/player_step.cpp"
printf '#include "../../data/art/ufo.xpm"\n#include "platform/rect.h"\n' >"$work/render/sprite.cpp"
printf '#include "render/qt_pixels.h"\n' >"$work/kvl/replay.h"

# The map without the row of pad/, and with led/ allowed game/ as well.
sed -e '/^| `pad\/` |/d' -e '/^| `led\/` |/s/| `platform\/` |$/| `platform\/`, `game\/` |/' \
  "$map" >"$work/map.md"

"$checker" "$work" "$work/map.md" >"$work/out"
rc=$?
cat >"$work/want" <<'WANT'
game/dispatch.cpp: game/ includes dialogs/, which it may not
kvl/replay.h: the room 'kvl' is not in the table of rooms
map.md: the row of led/ says it may include ['game', 'platform'], the table ['platform']
map.md: the room 'pad' has no row in the table of rooms
WANT
if [ "$rc" -ne 1 ] || ! diff -u "$work/want" "$work/out"; then
  echo "the check on a made-up tree and map: exit $rc, expected 1 and the four lines above"
  failed=1
fi
exit $failed
