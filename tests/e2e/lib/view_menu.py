#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
# SPDX-License-Identifier: GPL-3.0-or-later
""""Ansicht" › "Größe 2×" on the freshly started game: the window becomes 1130 wide with a client
area 868 high below its menu bar, showing the start screen with every game pixel a 2 × 2 square.
Then F11 shows it on the whole screen, the picture as large as fits and centred on black, and F11
again brings the window back where it was.

usage: view_menu.py WINDOW_ID
"""
import sys
import time

from check_start_screen import start_screen_faults
from play import Game, fail, save_screen, wait_for
from screen import Screen, window_geometry


def main():
    game = Game(sys.argv[1])
    if window_geometry(game.window)[2] != 565:
        fail(f"the game did not start at 565 wide: {window_geometry(game.window)}")
    # "Ansicht" is the third menu: from "Datei" two to the right, where the first item is
    # highlighted; then its second item.
    game.open_menu(0)
    game.keys("Right", "Right", "Down", "Return")
    wait_for("the window to grow", lambda: window_geometry(game.window)[2] != 565, 10)

    left, top, width, height = window_geometry(game.window)
    screen = Screen()
    ox, oy = screen.client_origin(left, top)
    client_height = top + height - oy
    if (width, client_height) != (1130, 868) or ox != left:
        fail(f"window {width} wide, client area at {ox - left},{oy - top} of it and "
             f"{client_height} high; wanted 1130 wide and a client area 868 high")
    # The window has its new size; its new picture may follow a moment later on a busy machine.
    wait_for_start_screen(ox, oy, 2)
    save_screen("scale2")
    print(f"Größe 2×: window {width} × {height}, client area 1130 × {client_height} at "
          f"{ox - left},{oy - top}")

    game.keys("F11")
    wait_for("full screen", lambda: window_geometry(game.window) == (0, 0, 1920, 1200), 10)
    menu_bar = oy - top
    # 1920 × (1200 - menu bar) holds the picture twice, not three times.
    ox, oy = (1920 - 1130) // 2, menu_bar + (1200 - menu_bar - 868) // 2
    screen = wait_for_start_screen(ox, oy, 2)
    save_screen("fullscreen")
    beside = [(x, y) for x, y in [(0, menu_bar), (ox - 1, oy), (ox + 1130, oy + 867),
                                  (ox, oy - 1), (ox + 1129, oy + 868), (1919, 1199)]
              if screen.pixel(x, y) != (0, 0, 0)]
    if beside:
        fail(f"not black around the picture at {beside}")
    print(f"Vollbild: picture 1130 × 868 at {ox},{oy}")

    game.keys("F11")
    wait_for("the window back", lambda: window_geometry(game.window) == (left, top, width, height),
             10)


def start_screen_problems(screen, ox, oy, block):
    small = screen.shrunk(ox, oy, 565 * block, 434 * block, block)
    if small is None:
        return [f"the picture at {ox},{oy} is not made of {block} × {block} squares"]
    return start_screen_faults(small, 0, 0)


def wait_for_start_screen(ox, oy, block, timeout=10):
    """Takes screenshots until the enlarged start screen shows at ox,oy, and gives that one; fails
    with what the last one showed wrong."""
    deadline = time.monotonic() + timeout
    while True:
        screen = Screen()
        problems = start_screen_problems(screen, ox, oy, block)
        if not problems:
            return screen
        if time.monotonic() > deadline:
            fail("the enlarged start screen: " + "; ".join(problems))
        time.sleep(0.1)


if __name__ == "__main__":
    main()
