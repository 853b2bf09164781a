#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Copies the typefaces the page's labels use (the desktop's stand-ins: Liberation Sans and Serif)
# beside the page, so every browser paints the same letters. Absent files are left out; the page
# then falls back to the browser's own fonts.
set -eu
out=$1
mkdir -p "$out"
for f in /usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf \
  /usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf \
  /usr/share/fonts/truetype/liberation2/LiberationSerif-Regular.ttf; do
  if [ -f "$f" ]; then cp "$f" "$out/"; fi
done
