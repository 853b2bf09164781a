#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The browser's page in a real headless Chromium, served on 127.0.0.1.

    page_test.py WEB_FOLDER KVL DATA_DIR

Compares the page's first frame of levels in test mode with the desktop's (kvl play to tick 0),
steers the smiley with real key presses, and replays shipped solutions in the page against
`kvl play --json`.
"""
import functools
import http.server
import json
import os
import subprocess
import sys
import tempfile
import threading
import time
import unittest

from selenium import webdriver
from selenium.webdriver.chrome.options import Options
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.common.action_chains import ActionChains

WEB, KVL, DATA = sys.argv[1:4] if len(sys.argv) >= 4 else (None, None, None)
WIDTH, HEIGHT = 565, 434

# The text labels that show in a level's first frame (window pixels: left, top, width, height):
# their letters come from each host's own font rasteriser, so they are compared with a tolerance.
STRIP_TOP = 359
LABELS = [
    (15, STRIP_TOP + 9, 63, 24),    # "Punkte"
    (239, STRIP_TOP + 11, 59, 24),  # "Leben"
    (401, STRIP_TOP + 12, 50, 24),  # "Level"
    (456, STRIP_TOP + 24, 32, 13),
    (16, STRIP_TOP + 56, 103, 16),  # "Beam-energie:"
]


def in_label(x, y):
    return any(l <= x < l + w and t <= y < t + h for l, t, w, h in LABELS)


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      ".wasm": "application/wasm", ".js": "text/javascript"}

    def log_message(self, *args):
        pass


class Page(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        handler = functools.partial(QuietHandler, directory=WEB)
        cls.server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
        threading.Thread(target=cls.server.serve_forever, daemon=True).start()
        cls.base = "http://127.0.0.1:%d/" % cls.server.server_address[1]
        options = Options()
        options.binary_location = "/usr/bin/chromium"
        for flag in ("--headless=new", "--no-sandbox", "--disable-gpu", "--disable-dev-shm-usage",
                     "--window-size=800,600", "--force-device-scale-factor=1"):
            options.add_argument(flag)
        cls.browser = webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)
        cls.browser.set_script_timeout(120)

    @classmethod
    def tearDownClass(cls):
        cls.browser.quit()
        cls.server.shutdown()

    def open(self, query):
        self.browser.get(self.base + "index.html" + query)
        for _ in range(200):
            if self.browser.execute_script("return !!(window.korvalo && korvalo.ready && "
                                           "(korvalo.frames > 0 || %s))" % ("true" if "start=no" in query else "false")):
                return
            time.sleep(0.05)
        self.fail("the page did not start: " + query)

    def page_pixels(self, expression):
        """RGB rows of an ImageData the page holds."""
        data = self.browser.execute_script(
            "const d = %s; return Array.from(d.data);" % expression)
        return [(data[i], data[i + 1], data[i + 2]) for i in range(0, len(data), 4)]

    def screen_pixels(self):
        return self.page_pixels("document.getElementById('screen').getContext('2d')"
                                ".getImageData(0, 0, %d, %d)" % (WIDTH, HEIGHT))

    def desktop_first_frame(self, level):
        with tempfile.TemporaryDirectory() as tmp:
            script = os.path.join(tmp, "none.keys")
            png = os.path.join(tmp, "first.png")
            with open(script, "w") as f:
                f.write("# no keys\n")
            # Stopped at tick 0 without a win: kvl play says so with exit status 3.
            stopped = subprocess.run([KVL, "play", level, script, "--until-tick", "0", "--png",
                                      png], stdout=subprocess.DEVNULL)
            self.assertEqual(stopped.returncode, 3)
            raw = subprocess.run(["convert", png, "-depth", "8", "rgb:-"], check=True,
                                 stdout=subprocess.PIPE).stdout
        return [tuple(raw[i:i + 3]) for i in range(0, len(raw), 3)]

    def test_first_frame_of_a_level_is_the_desktops(self):
        for n in (1, 4, 7, 10):
            with self.subTest(level=n):
                self.open("?T=lev%d.kvl" % n)
                page = self.page_pixels("korvalo.firstFrame")
                desktop = self.desktop_first_frame(os.path.join(DATA, "lev%d.kvl" % n))
                self.assertEqual(len(page), WIDTH * HEIGHT)
                self.assertEqual(len(desktop), WIDTH * HEIGHT)
                outside = [(i % WIDTH, i // WIDTH, page[i], desktop[i]) for i in range(len(page))
                           if page[i] != desktop[i] and not in_label(i % WIDTH, i // WIDTH)]
                self.assertEqual(outside[:10], [], "%d pixels differ outside the labels" % len(outside))

    def player_centre(self):
        """The middle of the smiley's outline pixels (its colour #B07000) on the screen."""
        pixels = self.screen_pixels()
        spots = [(i % WIDTH, i // WIDTH) for i, p in enumerate(pixels) if p == (0xB0, 0x70, 0x00)]
        self.assertTrue(spots, "no smiley on the screen")
        return (sum(x for x, _ in spots) / len(spots), sum(y for _, y in spots) / len(spots))

    def test_keys_steer_the_smiley(self):
        for key, axis, sign in ((Keys.ARROW_RIGHT, 0, 1), (Keys.ARROW_DOWN, 1, 1),
                                (Keys.ARROW_LEFT, 0, -1), (Keys.ARROW_UP, 1, -1)):
            with self.subTest(key=repr(key)):
                self.open("?T=lev1.kvl")
                time.sleep(0.3)
                before = self.player_centre()
                ActionChains(self.browser).send_keys(key).perform()
                # A few steps of 7 pixels, before the enemy below can reach the smiley.
                time.sleep(0.45)
                after = self.player_centre()
                moved = (after[axis] - before[axis]) * sign
                self.assertGreater(moved, 6, "from %s to %s" % (before, after))
                self.assertEqual(self.browser.execute_script("return window.scrollY"), 0)

    def test_a_shipped_solution_ends_as_on_the_desktop(self):
        self.open("?start=no")
        for n in (1, 6, 10):
            with self.subTest(level=n):
                keys = os.path.join(DATA, "solutions", "lev%d.keys" % n)
                desktop = json.loads(subprocess.run(
                    [KVL, "play", os.path.join(DATA, "lev%d.kvl" % n), keys, "--json"],
                    check=True, stdout=subprocess.PIPE).stdout)
                with open(keys) as f:
                    script = f.read()
                page = self.browser.execute_script(
                    "return korvalo.replay(arguments[0], arguments[1])", "/data/lev%d.kvl" % n, script)
                self.assertEqual(page, desktop)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
