#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Checks a screenshot of the game started in test mode with small_level.py's level.

usage: check_test_mode.py SCREENSHOT.png WINDOW_ID
"""
import sys

from screen import game_origin, GREEN, OUTLINE, Screen, digit_faults


def main():
    png, window = sys.argv[1], sys.argv[2]
    screen = Screen(png)
    ox, oy = game_origin(screen, window)
    failures = []
    # The placed wall (150, 150) 200 x 20: outline at its corner, green inside.
    for x, y, color, what in [(150, 150, OUTLINE, "wall outline"), (200, 160, GREEN, "wall inside"),
                              (40 + 22 * 6 + 4, 304, (255, 255, 0), "a dot's middle")]:
        got = screen.pixel(ox + x, oy + y)
        if got != color:
            failures.append(f"{what} at ({x},{y}): {got} instead of {color}")
    failures += digit_faults(screen, ox, oy, "00000" + "004" + "01")
    if failures:
        print("\n".join(failures))
        sys.exit(1)
    print("test mode ok")


if __name__ == "__main__":
    main()
