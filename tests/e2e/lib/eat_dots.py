#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Walks the player right through the row of dots of row_level.py and reads the score row until
it shows ten points per dot eaten.

usage: eat_dots.py WINDOW_ID DOTS
"""
import sys
import time

from play import Game, fail, wait_for

YELLOW = (255, 255, 0)


def main():
    game, dots = Game(sys.argv[1]), int(sys.argv[2])
    points = f"{10 * dots:05d}"
    # The row of dots: 8 x 8 circles from left 60 on, 22 pixels apart, top 300; each shows about
    # a dozen yellow pixels inside its black outline.
    row = (60, 300, 22 * dots, 8)

    screen = wait_for("test mode's rows", lambda: (s := game.shot()) and
                      game.rows(s) == "00000" "004" "01" and s, 5)
    if game.count(screen, row, YELLOW) < 8 * dots:
        fail("the dots do not show before the walk")
    game.keys("Right")
    begun = time.monotonic()

    # The score row counts up one point per 100 ms tick; the walk to the last dot takes ~2 s.
    readings = []
    while time.monotonic() - begun < 5 + dots * 1.5:
        rows = game.rows()
        if "?" not in rows and (not readings or readings[-1] != rows[:5]):
            readings.append(rows[:5])
        if rows[:5] == points:
            break
        time.sleep(0.2)
    took = time.monotonic() - begun
    print("score row:", " ".join(readings))
    if not readings or readings[-1] != points:
        fail(f"the score row did not reach {points}")
    if [int(r) for r in readings] != sorted(int(r) for r in readings):
        fail("the score row did not only count up")

    # Nothing more to eat: the score stays, the dots are gone, no life was lost.
    time.sleep(1)
    screen = game.shot()
    if game.rows(screen) != points + "004" "01":
        fail(f"a second later the rows read {game.rows(screen)}, not {points} 004 01")
    if game.count(screen, row, YELLOW):
        fail("dots still show in the row the player walked through")
    print(f"eat dots ok: {points} after {took:.1f} s")


if __name__ == "__main__":
    main()
