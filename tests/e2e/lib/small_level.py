#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Prints a small level: one wall across the middle, the dots in a row, everything else parked."""
lines = [""] * 190
for wall in range(13):
    for base in (4 * wall, 102 + 4 * wall):
        lines[base:base + 4] = ["-900", "-900", "10", "10"]
lines[0:4] = ["150", "150", "200", "20"]  # Shape5, the wall the test looks for
for dot in range(22):
    lines[52 + 2 * dot] = str(40 + 22 * dot)
    lines[53 + 2 * dot] = "300"
lines[96:102] = ["40", "40", "-800", "-800", "500", "60"]
for block in range(6):
    lines[157 + 2 * block:159 + 2 * block] = ["-700", "-700"]
print("\n".join(lines))
