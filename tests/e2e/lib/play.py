# SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Drives the running game like a player does, with X11 key presses and mouse clicks through
xdotool, and reads it back from screenshots only."""
import os
import subprocess
import sys
import time

from screen import STRIP_TOP, Screen, game_origin, read_digits, window_geometry

# The playfield inside the border walls, in client pixels: left, top, width, height.
PLAYFIELD = (17, 17, 531, 326)
# Where the pause label may paint inside the strip: it is clipped at the strip's top.
PAUSE_AREA = (8, STRIP_TOP, 544, 61)
BLUE = (0, 0, 255)


def xdotool(*args):
    return subprocess.run(["xdotool", *map(str, args)], check=True, capture_output=True,
                          text=True).stdout


def find_windows(name):
    """The ids of the mapped windows whose whole title is name."""
    found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", f"^{name}$"],
                           capture_output=True, text=True).stdout
    return found.split()


def save_screen(name):
    """Keeps a screenshot in the scratch folder, for looking at after a failure."""
    subprocess.run(["import", "-window", "root",
                    os.path.join(os.environ.get("E2E_WORK", "."), name + ".png")])


def wait_for(what, probe, timeout, interval=0.1):
    """Calls probe until it gives something true and returns that; fails the test with what
    when the time is up."""
    deadline = time.monotonic() + timeout
    while True:
        result = probe()
        if result:
            return result
        if time.monotonic() > deadline:
            fail(f"timed out after {timeout} s waiting for {what}")
        time.sleep(interval)


def fail(message):
    print("FAIL:", message)
    save_screen("failure")
    sys.exit(1)


class Game:
    """The game's main window on the screen."""

    def __init__(self, window):
        self.window = window
        self.ox, self.oy = game_origin(Screen(), window)
        self.left, self.top, self.width, _ = window_geometry(window)

    def keys(self, *keys, window=None):
        target = window or self.window
        xdotool("windowfocus", "--sync", target)
        xdotool("key", *keys)

    def type(self, text, window):
        xdotool("windowfocus", "--sync", window)
        xdotool("type", "--delay", 30, text)

    def click(self, x, y):
        """A left click at a point of the screen."""
        # No --sync: it waits for a motion that never comes when the pointer is there already.
        # The server takes the move and the click in the order they are sent.
        xdotool("mousemove", x, y, "click", 1)

    def open_menu(self, index):
        """Clicks the title of the index-th menu of the menu bar (0 is "Datei"); the menu bar lies
        between the window's top and the client area. Gives the screenshot with the menu open."""
        bar_middle = (self.top + self.oy) // 2
        before = Screen().area(self.left, self.oy, 200, 120)
        self.click(self.left + 20 + 60 * index, bar_middle)
        return wait_for("the menu to open",
                        lambda: (s := Screen()).area(self.left, self.oy, 200, 120) != before and s,
                        5)

    def shot(self):
        return Screen()

    def rows(self, screen=None):
        """The ten digits of the score, lives and level rows."""
        return read_digits(screen or Screen(), self.ox, self.oy)

    def area(self, screen, rect):
        x, y, w, h = rect
        return screen.area(self.ox + x, self.oy + y, w, h)

    def count(self, screen, rect, color):
        x, y, w, h = rect
        return screen.count(self.ox + x, self.oy + y, w, h, color)

