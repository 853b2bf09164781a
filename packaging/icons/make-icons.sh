#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Draws the application icon of every size from the two hand-made pixel pictures beside this
# script: korvalo2-16.xpm (for 16 and 48 pixels) and korvalo2-32.xpm (for 32, 64, 128, 256 pixels
# and the scalable SVG). Every size is a whole multiple of its picture, enlarged by repeating
# pixels, so the smiley stays as sharp as in the game. Run it after changing a picture and keep
# what it writes under hicolor/ with the pictures. Needs ImageMagick (convert) and awk.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
out=$here/hicolor

# png PICTURE SIZE: the picture enlarged to SIZE x SIZE, without time stamps, so that running the
# script again changes no byte.
png() {
  local picture=$1 size=$2
  local dir=$out/${size}x${size}/apps
  mkdir -p "$dir"
  convert "$here/$picture" -sample "${size}x${size}" -strip \
    -define png:exclude-chunks=date,time "PNG32:$dir/korvalo2.png"
}

png korvalo2-16.xpm 16
png korvalo2-16.xpm 48
for size in 32 64 128 256; do png korvalo2-32.xpm "$size"; done

# The SVG: one square per run of same-coloured pixels in a row, drawn with crisp edges.
mkdir -p "$out/scalable/apps"
awk '
  /^"/ {
    line = $0
    sub(/^"/, "", line)
    sub(/",?[[:space:]]*$/, "", line)
    if (!header) {
      split(line, h, " ")
      width = h[1]; height = h[2]; colours = h[3]; header = 1
      printf "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 %d %d\" ", width, height
      printf "width=\"%d\" height=\"%d\" shape-rendering=\"crispEdges\">\n", width * 8, height * 8
      printf "  <title>Korvalo 2</title>\n"
      next
    }
    if (colours > 0) {
      key = substr(line, 1, 1)
      split(substr(line, 2), c, " ")
      colour[key] = (tolower(c[2]) == "none") ? "" : c[2]
      colours--
      next
    }
    x = 0
    while (x < width) {
      key = substr(line, x + 1, 1)
      run = 1
      while (x + run < width && substr(line, x + run + 1, 1) == key) run++
      if (colour[key] != "")
        printf "  <rect x=\"%d\" y=\"%d\" width=\"%d\" height=\"1\" fill=\"%s\"/>\n", x, y, run, colour[key]
      x += run
    }
    y++
  }
  END { print "</svg>" }
' "$here/korvalo2-32.xpm" >"$out/scalable/apps/korvalo2.svg"
