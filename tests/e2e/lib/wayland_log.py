#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Reads what a program said to its Wayland compositor: the protocol log that WAYLAND_DEBUG=1
writes on the standard error, with the program's own lines between.

    wayland_log.py check LOG --app-id ID --main-title RE [--box-title RE [--box-over-main]]
                             [--full-screen W H]
    wayland_log.py frame LOG --main-title RE      # prints "W H", the main window's last frame

A window is an xdg_toplevel; its frames are the commits of its surface that carry a buffer, with
the buffer's size. Object numbers are used again once freed, so each "new id" starts a new object.
Qt's own messages are expected as "qtmsg TYPE CATEGORY: TEXT" (QT_MESSAGE_PATTERN); any of the
platform's (qt.qpa.*) fails the check.
"""
import argparse
import re
import sys

MESSAGE = re.compile(r"^\[\s*\d+\.\d+\]\s+(->\s+)?([A-Za-z_0-9]+@\d+)\.([A-Za-z_0-9]+)\((.*)\)\s*$")
ARGUMENT = re.compile(r'"(?:[^"\\]|\\.)*"|[^,\s][^,]*')


class Window:
    def __init__(self, number, surface):
        self.number = number
        self.surface = surface
        self.app_ids = []
        self.titles = []
        self.parent = None
        self.full_screen = False
        self.destroyed = False

    @property
    def title(self):
        return self.titles[-1] if self.titles else ""

    @property
    def frames(self):
        return self.surface["frames"]

    def __str__(self):
        return (f"window {self.number} '{self.title}' app id {self.app_ids or 'none'}, "
                f"{len(self.frames)} frames" + (", destroyed" if self.destroyed else ""))


def text(argument):
    return argument[1:-1] if argument.startswith('"') else argument


def read(path):
    """The windows in the order they were made, and Qt's messages."""
    objects = {}  # "interface@number" -> the object made last under that name
    windows, messages = [], []
    with open(path, encoding="utf-8", errors="replace") as log:
        for line in log:
            line = line.rstrip("\n")
            if line.startswith("qtmsg "):
                messages.append(line[len("qtmsg "):])
                continue
            m = MESSAGE.match(line)
            if not m or not m.group(1):
                continue  # an event from the compositor, or a line of the program's own
            target, request = m.group(2), m.group(3)
            args = ARGUMENT.findall(m.group(4))
            made = [a[len("new id "):] for a in args if a.startswith("new id ")]
            if request == "create_surface" and target.startswith("wl_compositor@"):
                objects[made[0]] = {"pending": None, "frames": []}
            elif request == "create_buffer" and target.startswith("wl_shm_pool@"):
                objects[made[0]] = (int(args[2]), int(args[3]))
            elif request == "get_xdg_surface":
                objects[made[0]] = objects.get(args[1])
            elif request == "get_toplevel" and target.startswith("xdg_surface@"):
                window = Window(len(windows), objects.get(target))
                objects[made[0]] = window
                windows.append(window)
            elif target.startswith("wl_surface@") and target in objects:
                surface = objects[target]
                if request == "attach":
                    surface["pending"] = objects.get(args[0]) if args[0] != "nil" else None
                elif request == "commit" and surface["pending"]:
                    surface["frames"].append(surface["pending"])
                    surface["pending"] = None
            elif target.startswith("xdg_toplevel@") and target in objects:
                window = objects[target]
                if request == "set_app_id":
                    window.app_ids.append(text(args[0]))
                elif request == "set_title":
                    window.titles.append(text(args[0]))
                elif request == "set_parent":
                    window.parent = objects.get(args[0])
                elif request == "set_fullscreen":
                    window.full_screen = True
                elif request == "unset_fullscreen":
                    window.full_screen = False
                elif request == "destroy":
                    window.destroyed = True
    return windows, messages


def find(windows, title, what):
    for w in windows:
        if any(re.search(title, t) for t in w.titles):
            return w
    seen = "; ".join(str(w) for w in windows) or "none"
    sys.exit(f"FAIL: no {what} window titled like '{title}' in the protocol log (windows: {seen})")


def check(args):
    windows, messages = read(args.log)
    main = find(windows, args.main_title, "main")
    print(f"main: {main}")
    if main.app_ids != [args.app_id]:
        sys.exit(f"FAIL: the main window's app id is {main.app_ids}, not ['{args.app_id}']")
    if not main.frames:
        sys.exit("FAIL: the main window committed no frame")
    print(f"  first frame {main.frames[0][0]}x{main.frames[0][1]}, last "
          f"{main.frames[-1][0]}x{main.frames[-1][1]}")
    if args.box_title:
        box = find(windows, args.box_title, "box")
        print(f"box: {box}" + (f", over window {box.parent.number}" if box.parent else ""))
        if box.app_ids != [args.app_id]:
            sys.exit(f"FAIL: the box's app id is {box.app_ids}, not ['{args.app_id}']")
        if not box.frames:
            sys.exit("FAIL: the box committed no frame: it never showed")
        if not box.destroyed:
            sys.exit("FAIL: the box's window was never destroyed: it did not close")
        if args.box_over_main and box.parent is not main:
            sys.exit("FAIL: the box is not tied to the main window (set_parent), so the "
                     "compositor cannot place it over the game")
    if args.full_screen:
        size = tuple(args.full_screen)
        if not main.full_screen:
            sys.exit("FAIL: the main window never asked for full screen (set_fullscreen)")
        if size not in main.frames:
            sys.exit(f"FAIL: no frame of the main window is {size[0]}x{size[1]}, the screen: "
                     f"{main.frames}")
        print(f"  full screen, a frame of {size[0]}x{size[1]}")
    platform = [m for m in messages if re.match(r"\w+ qt\.qpa", m)]
    for m in messages:
        print(f"Qt said: {m}")
    if platform:
        sys.exit(f"FAIL: {len(platform)} messages from Qt's platform plugin")


def frame(args):
    windows, _ = read(args.log)
    main = find(windows, args.main_title, "main")
    if not main.frames:
        sys.exit("FAIL: the main window committed no frame")
    print(*main.frames[-1])


def main():
    parser = argparse.ArgumentParser()
    sub = parser.add_subparsers(dest="command", required=True)
    c = sub.add_parser("check")
    c.add_argument("log")
    c.add_argument("--app-id", required=True)
    c.add_argument("--main-title", required=True)
    c.add_argument("--box-title")
    c.add_argument("--box-over-main", action="store_true")
    c.add_argument("--full-screen", nargs=2, type=int, metavar=("W", "H"))
    c.set_defaults(run=check)
    f = sub.add_parser("frame")
    f.add_argument("log")
    f.add_argument("--main-title", required=True)
    f.set_defaults(run=frame)
    args = parser.parse_args()
    args.run(args)


if __name__ == "__main__":
    main()
