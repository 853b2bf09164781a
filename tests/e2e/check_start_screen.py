#!/usr/bin/env python3
"""Checks a screenshot of the freshly started game window, pixel by pixel.

usage: check_start_screen.py SCREENSHOT.png WINDOW_ID
"""
import subprocess
import sys

from screen import OUTLINE, Screen

GREEN = (0, 0x80, 0)
BLACK = (0, 0, 0)
STRIP_TOP = 359

# The seven segments of a digit, three one-pixel lines each, from a start point towards an end
# point that stays unlit; relative to the digit's origin.
SEGMENTS = {
    "a": [(0, 0, 19, 0), (1, 1, 18, 1), (2, 2, 17, 2)],
    "b": [(19, 2, 19, 18), (18, 3, 18, 17), (17, 4, 17, 16)],
    "c": [(19, 21, 19, 37), (18, 22, 18, 36), (17, 23, 17, 35)],
    "d": [(2, 36, 17, 36), (1, 37, 18, 37), (0, 38, 19, 38)],
    "e": [(-1, 21, -1, 37), (0, 22, 0, 36), (1, 23, 1, 35)],
    "f": [(-1, 2, -1, 18), (0, 3, 0, 17), (1, 4, 1, 16)],
    "g": [(2, 18, 17, 18), (0, 19, 19, 19), (2, 20, 17, 20)],
}
NINE = "abcdfg"

# Each digit control of the strip in painting order (l2, l1, l3, l4, l5, LED1, LED2, LED3, leb1,
# leb2): left on the window, width; all are 50 high, one pixel above the strip's top. Where
# neighbours overlap, the one painted later shows.
LEDS = [(103, 40), (71, 40), (135, 40), (167, 40), (199, 40),
        (357, 41), (329, 37), (297, 40), (488, 38), (457, 37)]


def lit_pixels(segments, origin_x, origin_y):
    lit = set()
    for s in segments:
        for x0, y0, x1, y1 in SEGMENTS[s]:
            dx, dy = (x1 > x0) - (x1 < x0), (y1 > y0) - (y1 < y0)
            x, y = x0, y0
            while (x, y) != (x1, y1):
                lit.add((origin_x + x, origin_y + y))
                x, y = x + dx, y + dy
    return lit


def round_half_even(v):
    return round(v)  # Python rounds halves to even


def main():
    png, window = sys.argv[1], sys.argv[2]
    geometry = dict(line.split("=") for line in subprocess.run(
        ["xdotool", "getwindowgeometry", "--shell", window], check=True, capture_output=True,
        text=True).stdout.split())
    screen = Screen(png)
    ox, oy = screen.client_origin(int(geometry["X"]), int(geometry["Y"]))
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
    for i, (left, width) in enumerate(LEDS):
        top = STRIP_TOP - 1
        origin_x, origin_y = round_half_even((width - 19) / 2), round_half_even((50 - 39) / 2)
        lit = lit_pixels(NINE, left + origin_x, top + origin_y)
        wrong = [(x, y) for y in range(STRIP_TOP, top + 50) for x in range(left, left + width)
                 if (screen.pixel(ox + x, oy + y) == GREEN) != ((x, y) in lit)
                 and not any(l <= x < l + w for l, w in LEDS[i + 1:])]
        if wrong:
            failures.append(f"digit at {left}: {len(wrong)} pixels differ from a 9, e.g. {wrong[:3]}")

    # The beam bar is full: its blocks reach its right end.
    if screen.count(ox + 500, oy + 418, 40, 12, (0, 0, 0x80)) < 100:
        failures.append("the beam bar is not full")

    if failures:
        print("\n".join(failures))
        sys.exit(1)
    print(f"start screen ok: client area at {ox},{oy}")


if __name__ == "__main__":
    main()
