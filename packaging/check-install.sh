#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs the build into a scratch folder, as the Debian package lays it out below /usr, and checks
# that everything is where the game, the desktop and man look for it.
# Usage: check-install.sh BUILD_DIR APP_ID
set -euo pipefail
build=$1
app_id=$2
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT

DESTDIR=$stage cmake --install "$build" --prefix /usr >"$stage/install.log"
root=$stage/usr
failed=0
fail() {
  echo "FAIL: $*"
  failed=1
}

expected=(
  games/korvalo2 games/korvalo2-editor games/kvl
  share/korvalo2/ding.wav share/korvalo2/art/player.xpm
  "share/applications/$app_id.desktop" "share/applications/$app_id.Editor.desktop"
  "share/metainfo/$app_id.metainfo.xml"
  share/icons/hicolor/scalable/apps/korvalo2.svg
  share/man/man6/korvalo2.6.gz share/man/man6/korvalo2-editor.6.gz share/man/man6/kvl.6.gz
  share/doc/korvalo2/copyright share/doc/korvalo2/changelog.gz
)
for n in $(seq 1 10); do expected+=("share/korvalo2/lev$n.kvl" "share/korvalo2/lev$n.keys"); done
for size in 16 32 48 64 128 256; do expected+=("share/icons/hicolor/${size}x$size/apps/korvalo2.png"); done
for file in "${expected[@]}"; do
  [ -f "$root/$file" ] || fail "$file is not installed"
done
for program in korvalo2 korvalo2-editor kvl; do
  [ -x "$root/games/$program" ] || fail "games/$program is not executable"
done

# The game looks for its data in ../share/korvalo2 beside its binary.
[ -f "$root/games/../share/korvalo2/lev1.kvl" ] || fail "no lev1.kvl in games/../share/korvalo2"

# Each launcher starts a program that is installed and shows an icon that is installed.
for desktop in "$root/share/applications/$app_id.desktop" \
               "$root/share/applications/$app_id.Editor.desktop"; do
  exec_name=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$desktop")
  icon_name=$(sed -n 's/^Icon=//p' "$desktop")
  [ -x "$root/games/$exec_name" ] || fail "a launcher starts '$exec_name', which is not in games/"
  [ -n "$(find "$root/share/icons/hicolor" -name "$icon_name.png")" ] ||
    fail "the launcher's icon '$icon_name' is not in the hicolor theme"
done
grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" \
  "$root/share/metainfo/$app_id.metainfo.xml" || fail "the metainfo does not name the launcher"

# Each icon has the size its folder promises.
for png in "$root"/share/icons/hicolor/*x*/apps/korvalo2.png; do
  folder=$(basename "$(dirname "$(dirname "$png")")")
  size=$(identify -format '%wx%h' "$png")
  [ "$size" = "$folder" ] || fail "$folder/apps/korvalo2.png is $size"
done

# The installed checker runs and finds the shipped levels sound.
"$root/games/kvl" check "$root"/share/korvalo2/lev*.kvl >"$stage/kvl.log" ||
  { cat "$stage/kvl.log"; fail "kvl check of the installed levels"; }

# Each installed solution wins its installed level.
for n in $(seq 1 10); do
  "$root/games/kvl" play "$root/share/korvalo2/lev$n.kvl" "$root/share/korvalo2/lev$n.keys" \
    >"$stage/play.log" 2>&1 || true
  grep -q ': won at tick' "$stage/play.log" || { cat "$stage/play.log"; fail "lev$n.keys does not win lev$n.kvl"; }
done

exit $failed
