#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The real game under Xvfb: the window that opens shows the border walls, the cover, the labels,
# the nines and the full bar, checked pixel by pixel on a screenshot.
source "$(dirname "$0")/lib/xgame.sh"
start_game
screenshot_until start "$python" "$lib/check_start_screen.py" "$work/start.png" "$window"
