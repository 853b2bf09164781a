#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Prints a level for the play tests: the player starts at the left end of a row of dots on a row
of its own, and the enemy sits in a cage of four walls far up on the right, where it cannot get
out. The dots not in the row and every wall not in the cage are parked outside the window.

usage: row_level.py DOTS [TRAP_LEFT]
  DOTS       how many dots lie in the player's way (1 .. 21), 22 pixels apart
  TRAP_LEFT  puts the trap on the player's row at that left edge; without it the trap is parked
"""
import sys

PLAYER = (20, 297)
ENEMY = (500, 100)
# The enemy's wall box is [X+1, X+12) x [Y-2, Y+12): a step of 4 in any direction from its start
# touches one of these, and so does the sidestep, while its start touches none.
CAGE = [(490, 80, 8, 50),     # left: x [490, 498)
        (514, 80, 8, 50),     # right: x [514, 522)
        (490, 90, 32, 8),     # top: y [90, 98)
        (490, 112, 32, 8)]    # bottom: y [112, 120)
PARKED = ["-900", "-900", "10", "10"]


def level(dots, trap_left=None):
    lines = [""] * 190
    walls = [list(map(str, w)) for w in CAGE] + [PARKED] * (26 - len(CAGE))
    for n, wall in enumerate(walls):
        base = 4 * n if n < 13 else 102 + 4 * (n - 13)
        lines[base:base + 4] = wall
    for k in range(22):
        place = (60 + 22 * k, 300) if k < dots else (-600, -600)
        lines[52 + 2 * k:54 + 2 * k] = map(str, place)
    trap = (trap_left, PLAYER[1] - 5) if trap_left is not None else (-800, -800)
    lines[96:102] = map(str, PLAYER + trap + ENEMY)
    for block in range(6):
        lines[157 + 2 * block:159 + 2 * block] = ["-700", "-700"]
    return "\n".join(lines)


if __name__ == "__main__":
    dots = int(sys.argv[1])
    if not 1 <= dots <= 21:
        raise SystemExit("between 1 and 21 dots: all 22 would win the level")
    print(level(dots, int(sys.argv[2]) if len(sys.argv) > 2 else None))
