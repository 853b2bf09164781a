#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Puts the typefaces the page's labels use (the desktop's stand-ins: Liberation Sans and Serif)
# beside the page, so every browser paints the same letters. Only the characters the game can show
# are kept: its texts and the names in the high-score table are of the Windows code page 1252, so
# its characters are the set. Outlines, hinting and kerning stay as they are, and with them the
# labels' pixels. Without fonttools (python3-fonttools, python3-brotli) the whole files are copied;
# absent files are left out, and the page then falls back to the browser's own fonts.
set -eu
out=$1
mkdir -p "$out"
# Windows-1252: ASCII, Latin-1 and the 27 characters of its 0x80 .. 0x9F row.
codepage="U+0020-007E,U+00A0-00FF,U+20AC,U+201A,U+0192,U+201E,U+2026,U+2020,U+2021,U+02C6,U+2030,\
U+0160,U+2039,U+0152,U+017D,U+2018,U+2019,U+201C,U+201D,U+2022,U+2013,U+2014,U+02DC,U+2122,U+0161,\
U+203A,U+0153,U+017E,U+0178"
python=/usr/bin/python3
subset=no
if "$python" -c 'import fontTools.subset, brotli' 2>/dev/null; then subset=yes; fi
for name in LiberationSans-Regular LiberationSans-Bold LiberationSerif-Regular; do
  f=/usr/share/fonts/truetype/liberation2/$name.ttf
  [ -f "$f" ] || continue
  if [ "$subset" = yes ]; then
    "$python" -m fontTools.subset "$f" --unicodes="$codepage" --layout-features='*' --drop-tables+=FFTM \
      --flavor=woff2 --output-file="$out/$name.woff2"
  else
    cp "$f" "$out/"
  fi
done
