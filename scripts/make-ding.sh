#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Makes data/ding.wav, the intro's bell: about 0.4 s, a struck tone with two overtones that dies
# away. Needs sox.
set -euo pipefail
out=${1:-"$(dirname "$0")/../data/ding.wav"}
sox -n -r 22050 -c 1 -b 16 "$out" \
  synth 0.4 sine 1318.5 sine 2637 sine 3955.5 \
  remix 1,2,3 \
  fade p 0.002 0.4 0.38 \
  vol 0.6
