#!/bin/sh

# SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
# SPDX-License-Identifier: GPL-3.0-or-later

# kvl's exit codes: 0 for sound levels and replays that win, 1 for faults and files that cannot be
# read, 2 for a wrong command line or a bad line in a key script, 3 for a replay that does not win.
# Usage: kvl_exit_codes.sh KVL DATA_DIR
kvl=$1
data=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0

expect() {
  want=$1
  shift
  "$kvl" "$@" >"$work/out" 2>&1
  got=$?
  if [ "$got" -ne "$want" ]; then
    echo "kvl $*: exit $got, expected $want"
    cat "$work/out"
    failed=1
  fi
}

sed '3s/.*/x/' "$data/lev1.kvl" >"$work/bad.kvl"

expect 0 check "$data/lev1.kvl"
expect 1 check "$work/bad.kvl"
grep -q 'bad.kvl:3: fault: the loader stops here (Shape5 width)' "$work/out" ||
  { echo "no fault on line 3, counted from 1:"; cat "$work/out"; failed=1; }
expect 1 check "$data/lev1.kvl" "$work/bad.kvl"
expect 1 check "$work/missing.kvl"
expect 2
expect 2 check
expect 2 frobnicate "$data/lev1.kvl"
expect 2 render "$data/lev1.kvl"
expect 0 render "$data/lev1.kvl" -o "$work/lev1.png"
expect 1 render "$work/bad.kvl" -o "$work/bad.png"

[ -s "$work/lev1.png" ] || { echo "render wrote no image"; failed=1; }

printf '# two keys\n3 Right\n\n9 Down  # then down\n' >"$work/good.keys"
printf '3 Right\n5 Sideways\n' >"$work/bad.keys"
# Two keys do not win lev1: the run ends at tick 20 with exit code 3; the shipped keys win it.
expect 3 play "$data/lev1.kvl" "$work/good.keys" --until-tick 20 --png "$work/end.png" --json
grep -q '"won":false,"ended":"until tick","tick":20,' "$work/out" ||
  { echo "play --json did not end at tick 20:"; cat "$work/out"; failed=1; }
[ -s "$work/end.png" ] || { echo "play wrote no image"; failed=1; }
expect 0 play "$data/lev1.kvl" "$data/solutions/lev1.keys"
expect 3 play "$data/lev1.kvl" "$work/good.keys"
expect 2 play "$data/lev1.kvl" "$work/bad.keys"
grep -q "bad.keys:2: unknown key 'Sideways'" "$work/out" ||
  { echo "no unknown key on line 2:"; cat "$work/out"; failed=1; }
expect 1 play "$work/missing.kvl" "$work/good.keys"
expect 1 play "$data/lev1.kvl" "$work/missing.keys"
expect 2 play "$data/lev1.kvl"
expect 2 play "$data/lev1.kvl" "$work/good.keys" --until-tick soon
expect 2 solve "$data/lev1.kvl"
expect 2 soak
# Links: every command takes a level's link or its code where it takes the file, and plays,
# checks and paints exactly that level; a cut, altered, foreign or huge one is refused with exit 1
# before any command runs, and leaves nothing behind.
temp=${TMPDIR:-/tmp}
before=$(ls -d "$temp"/kvl-links-* 2>/dev/null | wc -l)
expect 0 link "$data/lev1.kvl" --page "https://example.org/korvalo2/"
link=$(cat "$work/out")
case $link in "https://example.org/korvalo2/#level=1."*) ;; *) echo "kvl link: $link"; failed=1 ;; esac
code=${link#*#level=}
expect 0 link "$link" --page ""
[ "$(cat "$work/out")" = "#level=$code" ] || { echo "a link's link differs: $(cat "$work/out")"; failed=1; }
expect 0 check "$link"
expect 0 play "$code" "$data/solutions/lev1.keys"
expect 0 render "$link" -o "$work/linked.png"
cmp -s "$work/linked.png" "$work/lev1.png" || { echo "the link's picture differs from the file's"; failed=1; }
expect 1 link "$work/missing.kvl"
for bad in "${link%?}" "${link%??????????}" "${link}A" "2.${code#1.}" "1.$(printf 'A%.0s' $(seq 70001))" \
           "$(printf '%s' "$code" | tr 'AB' 'BA')" "1.0123456789abcdef"; do
  for command in check render play solve link soak; do
    expect 1 "$command" "$bad" "$data/solutions/lev1.keys" -o "$work/never"
    grep -q "^kvl: .*link" "$work/out" || { echo "kvl $command: no word of the link"; cat "$work/out"; failed=1; }
  done
done
[ ! -e "$work/never" ] || { echo "a refused link wrote a file"; failed=1; }
[ "$(ls -d "$temp"/kvl-links-* 2>/dev/null | wc -l)" -eq "$before" ] || { echo "linked levels left behind"; failed=1; }

expect 0 --help
expect 0 --version
grep -qx 'kvl [0-9][0-9.]*' "$work/out" || { echo "kvl --version: $(cat "$work/out")"; failed=1; }
exit $failed
