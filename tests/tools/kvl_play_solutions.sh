#!/bin/sh

# SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
# SPDX-License-Identifier: GPL-3.0-or-later

# kvl play replays data/solutions/levN.keys on data/levN.kvl: each wins its level with 4 lives,
# and the same run prints the same end twice.
# Usage: kvl_play_solutions.sh KVL DATA_DIR
kvl=$1
data=$2
failed=0
for n in 1 2 3 4 5 6 7 8 9 10; do
  out=$("$kvl" play "$data/lev$n.kvl" "$data/solutions/lev$n.keys" --json)
  code=$?
  case "$out" in
    *'"won":true,'*'"lives":4,'*'"dots_left":0,'*) ;;
    *) echo "lev$n: not won with 4 lives (exit $code): $out"; failed=1 ;;
  esac
  again=$("$kvl" play "$data/lev$n.kvl" "$data/solutions/lev$n.keys" --json)
  [ "$out" = "$again" ] || { echo "lev$n: a second run ended otherwise: $again"; failed=1; }
done
exit $failed
