# SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Drags a dot of the level editor's view with the mouse (WINDOW LEVEL DOT DX DY), or with
--check BEFORE AFTER DOT DX DY tells whether the saved file changed exactly that dot's two lines
by that much."""
import subprocess
import sys
import time

from screen import Screen, window_geometry


def dot_line(dot):
    return 50 + 2 * dot


def drag(window, level, dot, dx, dy):
    lines = open(level, "rb").read().split(b"\n")
    x, y = int(lines[dot_line(dot)]), int(lines[dot_line(dot) + 1])
    wx, wy, _, _ = window_geometry(window)
    ox, oy = Screen().client_origin(wx, wy)
    sx, sy = ox + x + 4, oy + y + 4
    xdo = ["xdotool"]
    subprocess.run(xdo + ["mousemove", str(sx), str(sy)], check=True)
    time.sleep(0.1)
    subprocess.run(xdo + ["mousedown", "1"], check=True)
    for step in (1, 2):
        time.sleep(0.1)
        subprocess.run(xdo + ["mousemove", str(sx + dx * step // 2), str(sy + dy * step // 2)],
                       check=True)
    time.sleep(0.1)
    subprocess.run(xdo + ["mouseup", "1"], check=True)


def check(before, after, dot, dx, dy):
    was = open(before, "rb").read().split(b"\n")
    now = open(after, "rb").read().split(b"\n")
    line = dot_line(dot)
    changed = [i for i in range(max(len(was), len(now)))
               if i >= len(was) or i >= len(now) or was[i] != now[i]]
    if changed != [line, line + 1]:
        sys.exit(f"lines changed: {changed}, wanted {[line, line + 1]}")
    for i, d in ((line, dx), (line + 1, dy)):
        if int(now[i]) != int(was[i]) + d or now[i].endswith(b"\r") != was[i].endswith(b"\r"):
            sys.exit(f"line {i} reads {now[i]!r}, was {was[i]!r}, wanted it moved by {d}")


if sys.argv[1] == "--check":
    check(sys.argv[2], sys.argv[3], *map(int, sys.argv[4:7]))
else:
    drag(sys.argv[1], sys.argv[2], *map(int, sys.argv[3:6]))
