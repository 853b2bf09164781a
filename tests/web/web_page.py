# SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""What the browser's tests share: the page's folder served on 127.0.0.1 and a headless Chromium."""
import functools
import http.server
import os
import subprocess
import tempfile
import threading
import unittest

from selenium import webdriver
from selenium.webdriver.chrome.options import Options
from selenium.webdriver.chrome.service import Service


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      ".wasm": "application/wasm", ".js": "text/javascript"}

    def log_message(self, *args):
        pass


def serve(folder):
    """Serves `folder` on a free port of 127.0.0.1; gives the server and the page's base address."""
    handler = functools.partial(QuietHandler, directory=folder)
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server, "http://127.0.0.1:%d/" % server.server_address[1]


def chromium(flags=(), prefs=None):
    """Debian's Chromium, headless, at one device pixel per CSS pixel."""
    options = Options()
    options.binary_location = "/usr/bin/chromium"
    for flag in ("--headless=new", "--no-sandbox", "--disable-gpu", "--disable-dev-shm-usage",
                 "--window-size=800,600", "--force-device-scale-factor=1", *flags):
        options.add_argument(flag)
    if prefs:
        options.add_experimental_option("prefs", prefs)
    browser = webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)
    browser.set_script_timeout(120)
    return browser


class PageTestCase(unittest.TestCase):
    """The page's folder (the class's `folder`) served and one headless Chromium, for the class."""
    folder = None

    @classmethod
    def setUpClass(cls):
        cls.server, cls.base = serve(cls.folder)
        cls.browser = chromium()

    @classmethod
    def tearDownClass(cls):
        cls.browser.quit()
        cls.server.shutdown()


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


def desktop_first_frame(kvl, level):
    """The desktop's first frame of a level in test mode (kvl play to tick 0), as RGB rows."""
    with tempfile.TemporaryDirectory() as tmp:
        script = os.path.join(tmp, "none.keys")
        png = os.path.join(tmp, "first.png")
        with open(script, "w") as f:
            f.write("# no keys\n")
        # Stopped at tick 0 without a win: kvl play says so with exit status 3.
        stopped = subprocess.run([kvl, "play", level, script, "--until-tick", "0", "--png", png],
                                 stdout=subprocess.DEVNULL)
        if stopped.returncode != 3:
            raise AssertionError("kvl play --until-tick 0 exited with %d" % stopped.returncode)
        raw = subprocess.run(["convert", png, "-depth", "8", "rgb:-"], check=True,
                             stdout=subprocess.PIPE).stdout
    return [tuple(raw[i:i + 3]) for i in range(0, len(raw), 3)]


def page_pixels(browser, expression):
    """RGB rows of an ImageData the page holds."""
    data = browser.execute_script("const d = %s; return Array.from(d.data);" % expression)
    return [(data[i], data[i + 1], data[i + 2]) for i in range(0, len(data), 4)]


def differences_outside_labels(page, desktop):
    """The pixels (x, y, page, desktop) in which two whole windows differ outside the labels."""
    if len(page) != WIDTH * HEIGHT or len(desktop) != WIDTH * HEIGHT:
        return [("size", len(page), len(desktop))]
    return [(i % WIDTH, i // WIDTH, page[i], desktop[i]) for i in range(len(page))
            if page[i] != desktop[i] and not in_label(i % WIDTH, i // WIDTH)]
