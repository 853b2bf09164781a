"""Reads a screenshot through ImageMagick (as a binary PPM) and finds the game's client area."""
import subprocess

OUTLINE = (0, 0x9D, 0)


class Screen:
    def __init__(self, png):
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

    def pixel(self, x, y):
        i = 3 * (y * self.width + x)
        return tuple(self.data[i:i + 3])

    def count(self, left, top, width, height, color):
        return sum(self.pixel(x, y) == color
                   for y in range(top, top + height) for x in range(left, left + width))

    def client_origin(self, window_x, window_y):
        """The top-left pixel of the top wall's outline: the client area's corner."""
        for y in range(window_y, min(window_y + 120, self.height)):
            for x in range(window_x, min(window_x + 40, self.width)):
                if self.pixel(x, y) == OUTLINE and self.pixel(x + 564, y) == OUTLINE:
                    return x, y
        raise SystemExit("no client area found near the window's corner")
