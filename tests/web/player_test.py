#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The page around the game as a player meets it, in a real headless Chromium on 127.0.0.1.

    player_test.py WEB_FOLDER

At a table of window sizes and pixel ratios (desktops, phones and tablets both ways): the menu
bar, the picture, the page's bar, the touch pad and the pause button lie apart and inside the
window, the picture shows at the size "Ansicht" ticks, each game pixel a block of whole screen
pixels wherever one fits; a size that does not fit cannot be picked or kept. Then what the page
adds for a browser's player: the line on how a game starts, the sound switch, and the pause while
the page is out of sight.
"""
import base64
import subprocess
import sys
import time
import unittest

from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

from web_page import HEIGHT, WIDTH, PageTestCase, overlap

WEB = sys.argv[1] if len(sys.argv) >= 2 else None

FILL = None  # not even 1× fits: the picture fills its room by a fraction

# name, window width and height in the page's pixels, pixel ratio, touch screen, the size shown
# at a first visit ("Ansicht"'s N, or FILL). A first visit takes the largest size whose picture and
# menu bar fill at most two thirds of the window's height, else 1× where it fits at all.
SIZES = [
    ("desktop 1366 x 768", 1366, 768, 1, False, 1),
    ("desktop 1920 x 1080", 1920, 1080, 1, False, 1),
    ("4K desktop", 3840, 2160, 1, False, 3),
    ("4K desktop at 200 %", 1920, 1080, 2, False, 1),
    ("desktop 1280 x 1024 at 150 %", 853, 683, 1.5, False, 1),
    ("window 800 x 600", 800, 600, 1, False, 1),
    ("window 500 x 400", 500, 400, 1, False, FILL),
    ("phone upright", 412, 915, 2.625, True, FILL),
    ("phone on its side", 915, 412, 2.625, True, 1),
    ("small phone on its side", 640, 360, 3, True, FILL),
    ("tablet upright", 768, 1024, 2, True, 1),
    ("tablet on its side", 1024, 768, 2, True, 1),
]

# The page's parts a player sees, each a list of rectangles; parts must not overlap each other.
PARTS = """
    const rect = (e) => { const r = e.getBoundingClientRect(); return [r.left, r.top, r.right, r.bottom]; };
    const shown = (e) => e.getClientRects().length > 0 && getComputedStyle(e).visibility !== "hidden";
    const all = (selector) => Array.from(document.querySelectorAll(selector)).filter(shown).map(rect);
    return {menubar: all("#menubar .top"), picture: all("#screen"),
            bar: all("#bar button, #bar p"), pad: all("#pad .key"), pause: all("#pause")};
"""


class PlayerCase(PageTestCase):
    folder = WEB

    def tearDown(self):
        self.js("localStorage.clear()")
        self.end_emulation()

    def open(self, query="?T=lev1.kvl"):
        self.browser.get(self.base + "index.html" + query)
        self.wait_for("the page to start", lambda: self.js(
            "return window.Module && Module.page && Module.page.ready && (Module.page.frames > 0 || %s)"
            % ("true" if "start=no" in query else "false")))

    def fresh(self, query="?T=lev1.kvl"):
        """The page as at a first visit: nothing kept from an earlier one."""
        self.open("?start=no")
        self.js("localStorage.clear()")
        self.open(query)

    def picture(self):
        """The picture's rectangle in the page's pixels, and the pixel ratio."""
        return self.js("const r = document.getElementById('screen').getBoundingClientRect();"
                       "return [r.left, r.top, r.width, r.height, window.devicePixelRatio];")

    def view_menu(self):
        """"Ansicht"'s sizes as the menu shows them: (caption, ticked, note), opened and closed
        through the menu bar."""
        self.open_menu("Ansicht")
        rows = [(caption, mark == "\u2022", note) for caption, mark, note, _, _ in self.menu_rows()
                if caption and caption.startswith("Größe")]
        self.keys(Keys.ESCAPE)
        self.wait_for("the menu to close", lambda: not self.browser.find_elements(By.CSS_SELECTOR, "ul.menu"))
        return rows

    def assert_whole_blocks(self, scale):
        """The picture shows at menu size `scale`: each game pixel scale x (whole part of the
        ratio) screen pixels wide and high, its corner on a whole screen pixel."""
        left, top, width, height, ratio = self.picture()
        block = scale * max(1, int(ratio + 0.01))
        slack = 0.01
        self.assertAlmostEqual(width * ratio, WIDTH * block, delta=slack)
        self.assertAlmostEqual(height * ratio, HEIGHT * block, delta=slack)
        self.assertAlmostEqual(left * ratio, round(left * ratio), delta=slack)
        self.assertAlmostEqual(top * ratio, round(top * ratio), delta=slack)
        # On the screen: every game pixel a uniform square of block x block screen pixels.
        shot = base64.b64decode(self.browser.execute_cdp_cmd(
            "Page.captureScreenshot", {"format": "png", "captureBeyondViewport": False})["data"])
        info = subprocess.run(["convert", "png:-", "-format", "%w", "info:"], input=shot,
                              check=True, stdout=subprocess.PIPE).stdout
        row = int(info)
        raw = subprocess.run(["convert", "png:-", "-depth", "8", "rgb:-"], input=shot, check=True,
                             stdout=subprocess.PIPE).stdout
        x0, y0 = round(left * ratio), round(top * ratio)

        def at(x, y):
            i = 3 * ((y0 + y) * row + x0 + x)
            return raw[i:i + 3]

        uneven = [(gx, gy) for gy in range(HEIGHT) for gx in range(WIDTH)
                  if any(at(gx * block + dx, gy * block + dy) != at(gx * block, gy * block)
                         for dy in range(block) for dx in range(block))]
        self.assertEqual(uneven[:5], [], "%d game pixels are no even square" % len(uneven))


class Layout(PlayerCase):
    def test_every_part_lies_apart_inside_the_window_at_the_size_ansicht_ticks(self):
        for name, width, height, ratio, touch, scale in SIZES:
            with self.subTest(name):
                self.emulate(width, height, ratio, touch)
                self.fresh()
                parts = self.js(PARTS)
                self.assertEqual(bool(parts["pad"]), touch)
                self.assertEqual(len(parts["pad"]), 8 if touch else 0)
                for part, rects in parts.items():
                    for r in rects:
                        self.assertTrue(r[0] >= -0.5 and r[1] >= -0.5 and r[2] <= width + 0.5 and
                                        r[3] <= height + 0.5, "%s %r leaves the window" % (part, r))
                names = list(parts)
                for i, a in enumerate(names):
                    for b in names[i + 1:]:
                        hits = [(ra, rb) for ra in parts[a] for rb in parts[b] if overlap(ra, rb)]
                        self.assertEqual(hits, [], "%s over %s" % (a, b))
                # A click on the menu bar reaches the menu bar.
                self.assertEqual(self.js(
                    "const r = document.getElementById('menu-ansicht').getBoundingClientRect();"
                    "return document.elementFromPoint(r.left + r.width / 2, r.top + r.height / 2).id;"),
                    "menu-ansicht")
                menu = self.view_menu()
                ticked = [i + 1 for i, (_, tick, _) in enumerate(menu) if tick]
                if scale is FILL:
                    self.assertEqual(ticked, [])
                    left, top, w, h, _ = self.picture()
                    room = self.js("const r = document.querySelector('main').getBoundingClientRect();"
                                   "return [r.width, r.height];")
                    # As large as the room allows, the picture's shape kept.
                    self.assertTrue(abs(w - room[0]) < 1 or abs(h - room[1]) < 1, (w, h, room))
                    self.assertAlmostEqual(w / h, WIDTH / HEIGHT, places=2)
                else:
                    self.assertEqual(ticked, [scale])
                    self.assert_whole_blocks(scale)

    def test_a_size_that_does_not_fit_is_neither_shown_nor_kept(self):
        # 1366 x 768 holds 1× but not 2×; a phone holds not even 1×.
        for name, width, height, ratio, touch, refused, shown in (
                ("desktop", 1366, 768, 1, False, 2, 1),
                ("phone", 412, 915, 2.625, True, 1, FILL)):
            with self.subTest(name):
                self.emulate(width, height, ratio, touch)
                self.fresh()
                before = self.picture()
                label = "Größe %d\u00d7" % refused
                self.assertIn((label, False, "passt nicht auf den Bildschirm"), self.view_menu())
                self.choose("Ansicht", label)
                self.assertEqual(self.picture(), before)
                self.assertIsNone(self.js("return localStorage.getItem('korvalo2.ansicht.groesse')"))
                self.open()
                self.assertEqual(self.picture(), before)

    def test_a_kept_size_this_window_cannot_hold_shows_the_largest_that_fits_and_stays_kept(self):
        self.emulate(1920, 1080, 1, False)
        self.fresh()
        self.choose("Ansicht", "Größe 2\u00d7")
        self.assert_whole_blocks(2)
        self.emulate(1366, 768, 1, False)
        self.open()
        self.assert_whole_blocks(1)
        self.assertEqual([tick for _, tick, _ in self.view_menu()], [True, False, False, False])
        self.assertEqual(self.js("return localStorage.getItem('korvalo2.ansicht.groesse')"), "2")
        self.emulate(1920, 1080, 1, False)
        self.open()
        self.assert_whole_blocks(2)

    def test_full_screen_shows_the_largest_whole_blocks_and_f11_leaves_it(self):
        # 1366 x 768 less the bars holds one whole block per game pixel, not two.
        self.emulate(1366, 768, 1, False)
        self.fresh()
        self.choose("Ansicht", "Vollbild")
        self.wait_for("full screen", lambda: self.js("return !!document.fullscreenElement"))
        self.assert_whole_blocks(1)
        self.keys(Keys.F11)
        self.wait_for("full screen to end", lambda: self.js("return !document.fullscreenElement"))
        self.assert_whole_blocks(1)


class Player(PlayerCase):
    def test_the_hint_on_how_a_game_starts_goes_once_a_game_runs(self):
        self.fresh("")
        hint = self.browser.find_element(By.ID, "hint")
        self.assertTrue(hint.is_displayed())
        self.assertEqual(hint.text, "Ein Spiel beginnt mit „Datei → Neues Spiel“.")
        time.sleep(1)
        self.assertTrue(hint.is_displayed(), "the start screen runs no game")
        self.choose("Datei", "Neues Spiel")
        self.wait_for("the hint to go", lambda: not hint.is_displayed(), 5)

    def test_the_sound_switch_silences_the_bell_and_stays_off(self):
        self.fresh("")
        switch = self.browser.find_element(By.ID, "sound")
        self.assertEqual(switch.text, "Ton: an")
        self.click(switch)
        self.assertEqual(switch.text, "Ton: aus")
        self.open("")
        switch = self.browser.find_element(By.ID, "sound")
        self.assertEqual(switch.text, "Ton: aus", "off stays off at the next visit")
        # A real click lets the page play sound; the intro ("LL-Modus", on from the start) then
        # counts down in silence.
        self.choose("Datei", "Neues Spiel")
        self.wait_for("three rings", lambda: self.js(
            "return Module.kvlSound && Module.kvlSound.waits.length >= 3"), 15)
        waits = self.js("return Module.kvlSound.waits")
        self.assertEqual(self.js("return Module.kvlSound.context.state"), "running")
        self.assertEqual({w["how"] for w in waits}, {"off"})
        for w in waits:
            self.assertGreaterEqual(w["ms"], w["length"])
        self.click(switch)
        self.assertEqual(switch.text, "Ton: an")
        self.wait_for("a ring heard", lambda: self.js(
            "return Module.kvlSound.waits.some((w) => w.how === 'audio')"), 10)

    def test_a_level_pauses_while_the_page_is_out_of_sight_and_waits_for_p(self):
        self.fresh()
        game = self.browser.current_window_handle
        # Another tab in front, then this one again.
        self.browser.switch_to.new_window("tab")
        try:
            time.sleep(1)
        finally:
            self.browser.close()
            self.browser.switch_to.window(game)
        self.assertEqual(self.js("return document.visibilityState"), "visible")
        frames = self.js("return Module.page.frames")
        time.sleep(1.5)
        # Paused: the smiley and the enemies stand, nothing is painted.
        self.assertEqual(self.js("return Module.page.frames"), frames)
        self.browser.find_element(By.ID, "screen").send_keys("p")
        self.wait_for("the level to go on", lambda: self.js("return Module.page.frames") > frames + 3, 5)

if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
