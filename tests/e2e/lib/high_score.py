#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""The end of a game and the high-score table, driven through the keyboard and the menu.

usage: high_score.py view WINDOW_ID OUT    opens Datei -> Highscore, keeps the table's panel in
                                           OUT (raw pixels), closes the view with Return
       high_score.py lose WINDOW_ID NAME POINTS
                                           walks into row_level.py's trap until the lives are gone,
                                           answers the offer with Return, types NAME and Return,
                                           and finds NAME}POINTS in place 1 of the stored table
       high_score.py same A B              the two kept panels are equal
       high_score.py differ A B            the two kept panels differ in place 1 only
"""
import os
import sys

from play import Game, fail, find_windows, wait_for
from screen import Screen

# The table's panel inside the view, and the rows of place 1 and of places 2 to 10 in it.
PANEL = (16, 16, 242, 174)
PLACE_1 = (0, 17, 242, 14)
PLACES_2_TO_10 = (0, 33, 242, 140)
OFFER_CAPTION = r"Korvalo 2\.0"
BTN_FACE = (0xC0, 0xC0, 0xC0)


def open_view(game):
    game.open_menu(0)
    # "Nächster Level" is hidden: the second item is "Highscore".
    game.keys("Down", "Down", "Return")
    return wait_for('the "Highscore" window', lambda: find_windows("Highscore"), 5)[0]


def view(window, out):
    game = Game(window)
    view_window = open_view(game)
    left, top, width, height = PANEL
    # The view is centred and painted some time after it is mapped: wait until its panel shows
    # in the dialog grey and two screenshots in a row agree.
    last = [None]

    def settled():
        screen = Screen(window=view_window)
        panel = screen.area(left, top, width, height)
        painted = screen.count(left, top, width, height, BTN_FACE) > width * height // 2
        same, last[0] = panel == last[0], panel
        return painted and same and panel

    panel = wait_for("the view to settle", settled, 5, 0.2)
    with open(out, "wb") as f:
        f.write(panel)
    game.keys("Return", window=view_window)
    wait_for("the view to close on Return", lambda: not find_windows("Highscore"), 5)


def lose(window, name, points):
    game = Game(window)
    wait_for("test mode's rows", lambda: game.rows() == "00000" "004" "01", 5)
    score = f"{int(points):05d}"
    lives_seen = ["004"]
    # Every walk ends in the trap: the player stands at its start again and waits for a key. The
    # first walk eats the dots; let the score row show all their points before the game ends.
    for walk in range(4):
        game.keys("Right")

        def walked():
            if find_windows(OFFER_CAPTION):
                return "offer"
            rows = game.rows()
            return rows[5:8] != lives_seen[-1] and "?" not in rows and rows

        outcome = wait_for(f"walk {walk + 1} to end in the trap", walked, 5)
        if outcome == "offer":
            break
        lives_seen.append(outcome[5:8])
        if walk == 0:
            wait_for(f"the score row to show {score}", lambda: game.rows()[:5] == score, 5)
    print("lives row:", " ".join(lives_seen))
    if lives_seen != ["004", "003", "002", "001"]:
        fail(f"the lives row counted {lives_seen}, not 004 003 002 001")
    box = wait_for("the offer", lambda: find_windows(OFFER_CAPTION), 5)
    if len(box) != 1:
        fail(f"{len(box)} windows captioned Korvalo 2.0 instead of the offer alone")
    rows = game.rows()
    if rows != score + "001" "00":
        fail(f"at the offer the rows read {rows}, not {score} 001 00")

    # Return answers Yes; the name prompt follows, its preset text selected.
    game.keys("Return", window=box[0])
    prompt = wait_for("the name prompt",
                      lambda: [w for w in find_windows(OFFER_CAPTION) if w != box[0]], 5)[0]
    game.type(name, prompt)
    game.keys("Return", window=prompt)
    wait_for("the prompt to close", lambda: not find_windows(OFFER_CAPTION), 5)

    ini = os.path.join(os.environ["XDG_CONFIG_HOME"], "Hollwick", "Korvalo.ini")
    wanted = f"High\\1={name}}}{points}"

    def stored():
        if not os.path.exists(ini):
            return None
        section = None
        for line in open(ini, encoding="utf-8").read().splitlines():
            if line.startswith("["):
                section = line
            elif section == "[2.0]" and line == wanted:
                return True
        return None

    wait_for(f"{wanted} in section [2.0] of {ini}", stored, 3)
    print(f"stored: {wanted}")


def compare(kind, a, b):
    first, second = open(a, "rb").read(), open(b, "rb").read()
    if kind == "same":
        if first != second:
            fail(f"the view's panel differs from the one of a table holding that entry ({a})")
        return

    def part(panel, rect):
        x, y, w, h = rect
        return b"".join(panel[3 * ((y + r) * PANEL[2] + x):3 * ((y + r) * PANEL[2] + x + w)]
                        for r in range(h))

    if part(first, PLACE_1) == part(second, PLACE_1):
        fail("place 1 of the view looks as it did with an empty table")
    if part(first, PLACES_2_TO_10) != part(second, PLACES_2_TO_10):
        fail("places 2 to 10 of the view changed, though only place 1 was written")


def main():
    command = sys.argv[1]
    if command == "view":
        view(*sys.argv[2:4])
    elif command == "lose":
        lose(*sys.argv[2:5])
    else:
        compare(command, *sys.argv[2:4])
    print(f"{command} ok")


if __name__ == "__main__":
    main()
