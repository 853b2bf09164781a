#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Chooses Datei -> Neues Spiel with the mouse and watches the intro count the rows down, from
screenshots, until level 1 is laid out.

usage: intro.py WINDOW_ID
"""
import sys
import time

from play import PLAYFIELD, Game, fail
from screen import GREEN, OUTLINE

# The rows as read from left to right (score, lives, level) after "Neues Spiel" and after each
# tick of the intro; the eighth tick already shows level 0 1, the ninth starts level 1.
COUNT_DOWN = [5 * str(d) + 3 * str(d) + 2 * str(d) for d in range(9, 1, -1)]
COUNT_DOWN += ["11111" + "111" + "01", "00000" + "004" + "01"]
FINAL = COUNT_DOWN[-1]
# The intro takes nine ticks of at least half a second each.
TIMEOUT = 15


def level_shows(game, screen):
    """Walls of the level are painted in the playfield: the cover is gone."""
    return (game.count(screen, PLAYFIELD, GREEN) + game.count(screen, PLAYFIELD, OUTLINE)) > 1000


def main():
    game = Game(sys.argv[1])
    start = game.shot()
    if game.rows(start) != COUNT_DOWN[0]:
        fail(f"the rows show {game.rows(start)} before the new game, not the nines")
    if level_shows(game, start):
        fail("walls show before the new game: the cover is missing")

    # The first item of "Datei" lies just below the menu bar, which ends where the client starts.
    game.open_menu(0)
    game.click(game.left + 30, game.oy + 12)
    begun = time.monotonic()

    seen, unreadable, shots = [], 0, 0
    while time.monotonic() - begun < TIMEOUT:
        screen = game.shot()
        shots += 1
        rows = game.rows(screen)
        if "?" in rows:
            unreadable += 1
        elif not seen or seen[-1] != rows:
            seen.append(rows)
            print(f"{time.monotonic() - begun:5.2f} s: {rows}")
        if rows == FINAL and level_shows(game, screen):
            break
        time.sleep(0.25)
    took = time.monotonic() - begun

    strange = [rows for rows in seen if rows not in COUNT_DOWN]
    if strange:
        fail(f"rows outside the count-down: {strange}")
    places = [COUNT_DOWN.index(rows) for rows in seen]
    if places != sorted(set(places)):
        fail(f"the rows do not count down in order: {seen}")
    if not seen or seen[-1] != FINAL:
        fail(f"the intro did not end in {FINAL} within {TIMEOUT} s; last seen {seen[-1:]}")
    if not level_shows(game, screen):
        fail("the rows read 0 0 0 0 0, 0 0 4, 0 1 but the level's walls do not show")
    if len(seen) < 5:
        fail(f"only {len(seen)} states of the count-down seen: {seen}")
    if unreadable > shots // 2:
        fail(f"{unreadable} of {shots} screenshots had digits that read as no figure")
    if took < 4:
        fail(f"the intro ended after {took:.1f} s, faster than nine ticks of half a second")
    print(f"intro ok: {len(seen)} of {len(COUNT_DOWN)} states in {took:.1f} s, "
          f"{unreadable} of {shots} screenshots caught mid-paint")


if __name__ == "__main__":
    main()
