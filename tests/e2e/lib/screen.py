# SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Reads a screenshot, from a PNG through ImageMagick (as a binary PPM) or straight from the X
server through xwd, and finds the game's client area."""
import struct
import subprocess

OUTLINE = (0, 0x9D, 0)
GREEN = (0, 0x80, 0)
STRIP_TOP = 359



class Screen:
    def __init__(self, png=None, window=None):
        """Reads the screenshot PNG, or takes a fresh one of the whole screen when none is given,
        or of the window with that id alone (its pixels counted from its top-left corner)."""
        if png is None:
            self._grab(["-id", str(window)] if window is not None else ["-root"])
            return
        ppm = subprocess.run(["convert", png, "-depth", "8", "ppm:-"], check=True,
                             capture_output=True).stdout
        fields, pos = [], 0
        while len(fields) < 4:
            while ppm[pos:pos + 1].isspace():
                pos += 1
            start = pos
            while not ppm[pos:pos + 1].isspace():
                pos += 1
            fields.append(ppm[start:pos])
        self.width, self.height = int(fields[1]), int(fields[2])
        self.data = ppm[pos + 1:]

    def _grab(self, which):
        """A screenshot through xwd, several times faster than ImageMagick's import, which matters
        when a test watches the game change every half second. A window of another depth than the
        screen's (such as a dialog) comes out black in a screenshot of the whole screen; take it
        on its own."""
        xwd = subprocess.run(["xwd", *which, "-silent"], check=True, capture_output=True).stdout
        (header_size, _, _, _, width, height, _, byte_order, _, _, _, bits_per_pixel,
         bytes_per_line, _, red_mask, green_mask, blue_mask, _, _, ncolors) = struct.unpack(
            ">20I", xwd[:80])
        step = bits_per_pixel // 8
        if step not in (3, 4) or (red_mask, green_mask, blue_mask) != (0xFF0000, 0xFF00, 0xFF):
            raise SystemExit(f"xwd gave {bits_per_pixel} bits per pixel, masks "
                             f"{red_mask:x} {green_mask:x} {blue_mask:x}: not a 24-bit screen")
        start = header_size + 12 * ncolors
        raw = b"".join(xwd[start + y * bytes_per_line:start + y * bytes_per_line + step * width]
                       for y in range(height))
        # A pixel is blue, green, red (and an unused byte when four) with the least significant
        # byte first.
        red, green, blue = (2, 1, 0) if byte_order == 0 else (step - 3, step - 2, step - 1)
        rgb = bytearray(3 * width * height)
        rgb[0::3], rgb[1::3], rgb[2::3] = raw[red::step], raw[green::step], raw[blue::step]
        self.width, self.height, self.data = width, height, bytes(rgb)

    def pixel(self, x, y):
        i = 3 * (y * self.width + x)
        return tuple(self.data[i:i + 3])

    def count(self, left, top, width, height, color):
        return sum(self.pixel(x, y) == color
                   for y in range(top, top + height) for x in range(left, left + width))

    def area(self, left, top, width, height):
        """The pixels of a rectangle as bytes, row after row: equal areas compare equal."""
        return b"".join(self.data[3 * (y * self.width + left):3 * (y * self.width + left + width)]
                        for y in range(top, top + height))

    def shrunk(self, left, top, width, height, block):
        """The area at 1/block of its size, one pixel for each block x block square, when every
        such square is of one colour (an enlarged picture); None when a square is not."""
        small = bytearray()
        for y in range(top, top + height - block + 1, block):
            row = self.area(left, y, width, 1)
            if any(self.area(left, y + dy, width, 1) != row for dy in range(1, block)):
                return None
            step = 3 * block
            for dx in range(1, block):
                if any(row[3 * dx + c::step] != row[c::step] for c in range(3)):
                    return None
            line = bytearray(3 * (width // block))
            for c in range(3):
                line[c::3] = row[c::step][:width // block]
            small += line
        shot = Screen.__new__(Screen)
        shot.width, shot.height, shot.data = width // block, height // block, bytes(small)
        return shot

    def client_origin(self, window_x, window_y):
        """The top-left pixel of the top wall's outline: the client area's corner."""
        for y in range(window_y, min(window_y + 120, self.height)):
            for x in range(window_x, min(window_x + 40, self.width)):
                if self.pixel(x, y) == OUTLINE and self.pixel(x + 564, y) == OUTLINE:
                    return x, y
        raise SystemExit("no client area found near the window's corner")


def window_geometry(window):
    """Left, top, width and height of an X window on the screen."""
    geometry = dict(line.split("=") for line in subprocess.run(
        ["xdotool", "getwindowgeometry", "--shell", str(window)], check=True, capture_output=True,
        text=True).stdout.split())
    return tuple(int(geometry[k]) for k in ("X", "Y", "WIDTH", "HEIGHT"))


def game_origin(screen, window):
    """Where the game's client area starts on the screen, for the main window's id."""
    x, y, _, _ = window_geometry(window)
    return screen.client_origin(x, y)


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

# Each digit control of the strip in painting order: name, left on the window, width; all are 50
# high, one pixel above the strip's top. Where neighbours overlap, the one painted later shows.
LEDS = [("l2", 103, 40), ("l1", 71, 40), ("l3", 135, 40), ("l4", 167, 40), ("l5", 199, 40),
        ("LED1", 357, 41), ("LED2", 329, 37), ("LED3", 297, 40), ("leb1", 488, 38),
        ("leb2", 457, 37)]
# The rows as read from left to right.
ROW_ORDER = ["l1", "l2", "l3", "l4", "l5", "LED3", "LED2", "LED1", "leb2", "leb1"]
DIGIT_SEGMENTS = ["abcdef", "bc", "abdeg", "abcdg", "bcfg", "acdfg", "acdefg", "abc", "abcdefg",
                  "abcdfg"]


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


def digit_faults(screen, ox, oy, digits):
    """Compares every digit of the strip with the figure it should show; digits holds the ten
    digits of the score, lives and level rows as read from left to right."""
    wanted = dict(zip(ROW_ORDER, digits))
    faults = []
    for i, (name, left, width) in enumerate(LEDS):
        top = STRIP_TOP - 1
        # Python's round() takes halves to even, like the control's centring.
        origin_x, origin_y = round((width - 19) / 2), round((50 - 39) / 2)
        lit = lit_pixels(DIGIT_SEGMENTS[int(wanted[name])], left + origin_x, top + origin_y)
        wrong = [(x, y) for y in range(STRIP_TOP, top + 50) for x in range(left, left + width)
                 if (screen.pixel(ox + x, oy + y) == GREEN) != ((x, y) in lit)
                 and not any(l <= x < l + w for _, l, w in LEDS[i + 1:])]
        if wrong:
            faults.append(f"{name} does not show {wanted[name]}: {len(wrong)} pixels differ, "
                          f"e.g. {wrong[:3]}")
    return faults


def read_digits(screen, ox, oy):
    """The ten digits the strip shows, read from left to right as in ROW_ORDER; a digit control
    whose lit pixels match no figure exactly reads as "?"."""
    shown = {}
    for i, (name, left, width) in enumerate(LEDS):
        top = STRIP_TOP - 1
        area = [(x, y) for y in range(STRIP_TOP, top + 50) for x in range(left, left + width)
                if not any(l <= x < l + w for _, l, w in LEDS[i + 1:])]
        lit_now = {p for p in area if screen.pixel(ox + p[0], oy + p[1]) == GREEN}
        origin_x, origin_y = round((width - 19) / 2), round((50 - 39) / 2)
        shown[name] = "?"
        for digit, segments in enumerate(DIGIT_SEGMENTS):
            lit = lit_pixels(segments, left + origin_x, top + origin_y) & set(area)
            if lit == lit_now:
                shown[name] = str(digit)
                break
    return "".join(shown[name] for name in ROW_ORDER)
