#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""P pauses the running level: the blue "Pause" label covers the strip and nothing in the
playfield moves; P again resumes and the enemy walks on.

usage: pause.py WINDOW_ID
"""
import sys
import time

from play import BLUE, PAUSE_AREA, PLAYFIELD, Game, fail, wait_for

# small_level.py's enemy starts at (500, 60) and walks left towards the player at (40, 40), 4
# pixels a tick, along this band.
ENEMY_BAND = (200, 50, 348, 35)
BLACK = (0, 0, 0)


def enemy_left(game, screen):
    """The left-most painted pixel in the enemy's band, in client pixels."""
    x0, y0, w, h = ENEMY_BAND
    for x in range(x0, x0 + w):
        if any(screen.pixel(game.ox + x, game.oy + y) != BLACK for y in range(y0, y0 + h)):
            return x
    return None


def moves(game, what, timeout=2):
    """Waits until the enemy stands elsewhere than it does now."""
    first = enemy_left(game, game.shot())
    if first is None:
        fail(f"no enemy seen in its band {what}")
    wait_for(f"the enemy to move {what}", lambda: enemy_left(game, game.shot()) != first, timeout)


def pause_pixels(game, screen):
    return game.count(screen, PAUSE_AREA, BLUE)


def main():
    game = Game(sys.argv[1])
    wait_for("test mode's rows", lambda: game.rows() == "00000" "004" "01", 5)
    moves(game, "before the pause")
    running = game.shot()
    if pause_pixels(game, running):
        fail(f"{pause_pixels(game, running)} blue pixels on the strip before the pause")

    game.keys("p")
    paused = wait_for("the pause label", lambda: (s := game.shot()) and
                      pause_pixels(game, s) > 2000 and s, 3)
    print(f"pause label: {pause_pixels(game, paused)} blue pixels on the strip")
    time.sleep(0.5)
    later = game.shot()
    if game.area(paused, PLAYFIELD) != game.area(later, PLAYFIELD):
        fail("the playfield changed within half a second of the pause")
    # A full second more: ten ticks of every game timer.
    time.sleep(1)
    if game.area(paused, PLAYFIELD) != game.area(game.shot(), PLAYFIELD):
        fail("the playfield changed within one and a half seconds of the pause")

    game.keys("p")
    wait_for("the pause label to go", lambda: pause_pixels(game, game.shot()) == 0, 3)
    moves(game, "after the pause")
    print("pause ok")


if __name__ == "__main__":
    main()
