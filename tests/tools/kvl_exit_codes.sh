#!/bin/sh
# kvl's exit codes: 0 for sound levels, 1 for faults, 2 for a wrong command line.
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
exit $failed
