#!/bin/sh

# SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
# SPDX-License-Identifier: GPL-3.0-or-later

# A few minutes of chaotic play on the ten levels (keys, menu commands, the cheat console): the
# soak ends without an exception or a stray message, and it did open the console and get commands
# through it, and clicked the menu.
# Usage: kvl_soak_chaos.sh KVL DATA_DIR [HOURS]
kvl=$1
data=$2
hours=${3:-0.1}
out=$("$kvl" soak "$data"/lev1.kvl "$data"/lev2.kvl "$data"/lev3.kvl "$data"/lev4.kvl \
  "$data"/lev5.kvl "$data"/lev6.kvl "$data"/lev7.kvl "$data"/lev8.kvl "$data"/lev9.kvl \
  "$data"/lev10.kvl --chaos --hours "$hours" --seed 3 2>&1)
code=$?
echo "$out"
[ "$code" -eq 0 ] || { echo "kvl soak --chaos: exit $code"; exit 1; }
case "$out" in
  *"cheat console opened 0 times"* | *" 0 commands taken"* | *" 0 menu commands"*)
    echo "the chaotic player never reached the console or the menu"; exit 1 ;;
esac
exit 0
