#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Checks a screenshot of the freshly started game window, pixel by pixel.

usage: check_start_screen.py SCREENSHOT.png WINDOW_ID
"""
import sys

from screen import game_origin, GREEN, OUTLINE, STRIP_TOP, Screen, digit_faults

BLACK = (0, 0, 0)


def start_screen_faults(screen, ox, oy):
    """What differs from the freshly started game's client area at (ox, oy) of the screen."""
    failures = []

    def expect(x, y, color, what):
        got = screen.pixel(ox + x, oy + y)
        if got != color:
            failures.append(f"{what} at ({x},{y}): {got} instead of {color}")

    # Border walls: a 4-pixel outline inside the edge, clGreen inside.
    expect(0, 0, OUTLINE, "top wall outline")
    expect(3, 3, OUTLINE, "top wall outline, fourth pixel")
    expect(10, 8, GREEN, "top wall inside")
    expect(8, 200, GREEN, "left wall inside")
    expect(556, 200, GREEN, "right wall inside")
    expect(551, 200, OUTLINE, "right wall outline")
    expect(200, 351, GREEN, "bottom wall inside")
    # The cover hides the playfield.
    for x, y in [(18, 18), (300, 200), (545, 341)]:
        expect(x, y, BLACK, "cover")

    labels = [("Punkte:", (15, STRIP_TOP + 9, 63, 24), (255, 0, 0)),
              ("Leben:", (239, STRIP_TOP + 11, 59, 24), (0, 255, 0)),
              ("Level:", (401, STRIP_TOP + 12, 50, 24), (255, 0, 255)),
              ("Beam-energie:", (16, STRIP_TOP + 56, 103, 16), (255, 255, 0))]
    for name, (x, y, w, h), color in labels:
        if screen.count(ox + x, oy + y, w, h, color) < 20:
            failures.append(f"label {name} not in its colour {color}")

    # Every digit shows a 9 with exactly its lit pixels, inside the strip.
    failures += digit_faults(screen, ox, oy, "99999" + "999" + "99")

    # The beam bar is full: its blocks reach its right end.
    if screen.count(ox + 500, oy + 418, 40, 12, (0, 0, 0x80)) < 100:
        failures.append("the beam bar is not full")

    return failures


def main():
    png, window = sys.argv[1], sys.argv[2]
    screen = Screen(png)
    ox, oy = game_origin(screen, window)
    failures = start_screen_faults(screen, ox, oy)
    if failures:
        print("\n".join(failures))
        sys.exit(1)
    print(f"start screen ok: client area at {ox},{oy}")


if __name__ == "__main__":
    main()
