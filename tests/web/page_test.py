#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The browser's page in a real headless Chromium, served on 127.0.0.1.

    page_test.py WEB_FOLDER KVL DATA_DIR

Compares the page's first frame of levels in test mode with the desktop's (kvl play to tick 0),
steers the smiley with real key presses, and replays shipped solutions in the page against
`kvl play --json`.
"""
import json
import os
import subprocess
import sys
import time
import unittest

from selenium.webdriver.common.keys import Keys
from selenium.webdriver.common.action_chains import ActionChains

from web_page import (HEIGHT, WIDTH, PageTestCase, desktop_first_frame, differences_outside_labels,
                      page_pixels)

WEB, KVL, DATA = sys.argv[1:4] if len(sys.argv) >= 4 else (None, None, None)


class Page(PageTestCase):
    folder = WEB

    def open(self, query):
        self.browser.get(self.base + "index.html" + query)
        for _ in range(200):
            if self.browser.execute_script("return !!(window.korvalo && korvalo.ready && "
                                           "(korvalo.frames > 0 || %s))" % ("true" if "start=no" in query else "false")):
                return
            time.sleep(0.05)
        self.fail("the page did not start: " + query)

    def page_pixels(self, expression):
        return page_pixels(self.browser, expression)

    def screen_pixels(self):
        return self.page_pixels("document.getElementById('screen').getContext('2d')"
                                ".getImageData(0, 0, %d, %d)" % (WIDTH, HEIGHT))

    def test_first_frame_of_a_level_is_the_desktops(self):
        for n in (1, 4, 7, 10):
            with self.subTest(level=n):
                self.open("?T=lev%d.kvl" % n)
                page = self.page_pixels("korvalo.firstFrame")
                desktop = desktop_first_frame(KVL, os.path.join(DATA, "lev%d.kvl" % n))
                outside = differences_outside_labels(page, desktop)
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

    def test_the_canvas_shows_the_whole_window_after_every_frame(self):
        # The page gets only the parts that changed; after each batch of them the canvas must
        # hold the game's whole window, as it lies in the game's memory.
        self.open("?T=lev10.kvl")
        self.browser.execute_script("""
            window.presented = {frames: 0, wrong: []};
            const show = window.korvaloShowArea;
            let pending = false;
            window.korvaloShowArea = function (heap, at, rowWidth, x, y, w, h) {
              show.apply(this, arguments);
              if (pending) return;
              pending = true;
              // After the last part of this frame.
              queueMicrotask(() => {
                pending = false;
                const shown = document.getElementById("screen").getContext("2d")
                    .getImageData(0, 0, rowWidth, 434).data;
                const whole = heap.subarray(at, at + shown.length);
                const wrong = shown.findIndex((v, i) => v !== whole[i]);
                presented.frames++;
                if (wrong >= 0) presented.wrong.push(Math.floor(wrong / 4));
              });
            };""")
        for key in (Keys.ARROW_RIGHT, Keys.ARROW_DOWN, Keys.ARROW_LEFT, Keys.ARROW_UP):
            ActionChains(self.browser).send_keys(key).perform()
            time.sleep(0.6)
        presented = self.browser.execute_script("return presented")
        self.assertGreater(presented["frames"], 5)
        self.assertEqual(presented["wrong"][:5], [], "first wrong pixel of each wrong frame")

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
