#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The browser's page in a real headless Chromium, served on 127.0.0.1.

    page_test.py WEB_FOLDER KVL DATA_DIR

Compares the page's first frame of levels in test mode with the desktop's (kvl play to tick 0),
steers the smiley with real key presses, and replays shipped solutions in the page against
`kvl play --json`. Answers the game's boxes with Return and Escape and finds the game's last
picture under them, reads and uses the menus (one set of them however many levels were opened),
works the cheat console and the high-score offer (also with a box on top of the console), holds a
key and a menu item back while the game waits for the high-score table, and steers with the touch
pad through real touch events, also on a phone's screen in a level opened by its link.
"""
import functools
import http.server
import json
import os
import subprocess
import sys
import threading
import time
import unittest

from selenium.webdriver.common.keys import Keys
from selenium.webdriver.common.action_chains import ActionChains

from web_page import (PageTestCase, QuietHandler, desktop_first_frame, differences_outside_labels,
                      level_bytes, page_pixels, trap_level)

# The play tests' level maker: a row of dots, the trap on the player's row, the enemy caged.
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e", "lib"))
import row_level  # noqa: E402

WEB, KVL, DATA = sys.argv[1:4] if len(sys.argv) >= 4 else (None, None, None)


class PageCase(PageTestCase):
    """The page in a headless Chromium, and what the tests read from it."""
    folder = WEB

    def open(self, query):
        self.browser.get(self.base + "index.html" + query)
        for _ in range(200):
            if self.browser.execute_script("return !!(window.Module && Module.page && Module.page.ready && "
                                           "(Module.page.frames > 0 || %s))" % ("true" if "start=no" in query else "false")):
                return
            time.sleep(0.05)
        self.fail("the page did not start: " + query)

    def page_pixels(self, expression):
        return page_pixels(self.browser, expression)

    def canvas_colours(self, name, width, height):
        """The colours on one of the page's canvases, with how often each shows."""
        counts = {}
        for p in self.page_pixels("Module.page.canvases[%r].getImageData(0, 0, %d, %d)" % (name, width, height)):
            counts[p] = counts.get(p, 0) + 1
        return counts

    def start_level_text(self, name, text):
        """Puts a level file into the page's working folder and starts it in test mode."""
        self.open("?start=no")
        self.js("Module.FS.writeFile('/data/' + arguments[0], arguments[1]);"
                "Module.page.start('T\\n' + arguments[0]);", name, text)
        self.wait_for("the level's first frame", lambda: self.js("return Module.page.frames > 0"))

    def smiley_at(self):
        """The middle of the smiley's outline on the screen, counted in the page; None while it
        is not drawn."""
        return self.js("""
            const d = document.getElementById("screen").getContext("2d").getImageData(0, 0, 565, 434).data;
            let x = 0, y = 0, n = 0;
            for (let i = 0; i < d.length; i += 4) {
              if (d[i] === 0xB0 && d[i + 1] === 0x70 && d[i + 2] === 0) { x += (i / 4) % 565; y += Math.floor(i / 4 / 565); ++n; }
            }
            return n ? [x / n, y / n] : null;""")

    def smiley_x(self):
        at = self.smiley_at()
        return at[0] if at else None

    def high_score_places(self):
        """Opens "Highscore", reads its ten places (name, points) and closes it with Return."""
        self.choose("Datei", "Highscore")
        self.wait_for("the high-score view", lambda: self.js("return document.getElementById('scores').open"))
        places = self.js("""return Array.from({length: 10}, (_, i) => [
            document.querySelector('[data-label="n' + (i + 1) + '"]').textContent,
            document.querySelector('[data-label="p' + (i + 1) + '"]').textContent]);""")
        self.keys(Keys.RETURN)
        self.wait_for("the view to close on Return",
                      lambda: not self.js("return document.getElementById('scores').open"))
        return places


class Page(PageCase):
    """The picture, the keys and the replay: the same game as on the desktop."""

    def test_first_frame_of_a_level_is_the_desktops(self):
        for n in (1, 4, 7, 10):
            with self.subTest(level=n):
                self.open("?T=lev%d.kvl" % n)
                page = self.page_pixels("firstPicture")
                desktop = desktop_first_frame(KVL, os.path.join(DATA, "lev%d.kvl" % n))
                outside = differences_outside_labels(page, desktop)
                self.assertEqual(outside[:10], [], "%d pixels differ outside the labels" % len(outside))

    def test_a_server_that_mistypes_the_webassembly_still_serves_the_game(self):
        # Many servers do not know .wasm: the browser then refuses to compile the file as it
        # arrives, and the page compiles it once it is all there.
        class Mistyped(QuietHandler):
            extensions_map = {**QuietHandler.extensions_map, ".wasm": "application/octet-stream"}

        server = http.server.ThreadingHTTPServer(
            ("127.0.0.1", 0), functools.partial(Mistyped, directory=WEB))
        threading.Thread(target=server.serve_forever, daemon=True).start()
        try:
            self.browser.get("http://127.0.0.1:%d/index.html?T=lev1.kvl" % server.server_address[1])
            self.wait_for("the level's first frame", lambda: self.js(
                "return window.Module && Module.page && Module.page.frames > 0"))
            self.wait_for("the smiley", self.smiley_at)
        finally:
            server.shutdown()

    def test_each_wake_up_of_the_game_finds_a_timer_due_and_sets_one_timeout(self):
        # The browser runs a timeout a fraction of a millisecond early when its delay has one;
        # the game then found nothing due and woke again 4 ms later, twice the tasks it needs.
        # Each timeout set or cleared is a call into the browser: a wake-up sets the next one only.
        self.open("?T=lev10.kvl")
        self.js("""
            window.wakes = 0;
            window.timeouts = {set: 0, cleared: 0};
            const wake = Module._kvl_timeout;
            Module._kvl_timeout = function () { wakes++; return wake.apply(this, arguments); };
            const set = window.setTimeout, clear = window.clearTimeout;
            window.setTimeout = function () { timeouts.set++; return set.apply(this, arguments); };
            window.clearTimeout = function () { timeouts.cleared++; return clear.apply(this, arguments); };
            Module.page.idleWakes = 0;""")
        self.wait_for("40 wake-ups of the game", lambda: self.js("return wakes >= 40"))
        counts = self.js("return [wakes, timeouts.set, timeouts.cleared, Module.page.idleWakes]")
        wakes, set_, cleared, idle = counts
        self.assertEqual(idle, 0)
        self.assertLessEqual(set_, wakes + 1, counts)
        self.assertEqual(cleared, 0, counts)

    def test_keys_steer_the_smiley(self):
        for key, axis, sign in ((Keys.ARROW_RIGHT, 0, 1), (Keys.ARROW_DOWN, 1, 1),
                                (Keys.ARROW_LEFT, 0, -1), (Keys.ARROW_UP, 1, -1)):
            with self.subTest(key=repr(key)):
                self.open("?T=lev1.kvl")
                before = self.wait_for("the smiley", self.smiley_at)
                ActionChains(self.browser).send_keys(key).perform()
                # The first step of 7 pixels, long before the enemy below can reach the smiley.
                self.wait_for("the smiley to step",
                              lambda: ((self.smiley_at() or before)[axis] - before[axis]) * sign > 6, 3)
                self.assertEqual(self.browser.execute_script("return window.scrollY"), 0)

    def test_the_canvas_shows_the_whole_window_after_every_frame(self):
        # The page gets only the parts that changed; after each batch of them the canvas must
        # hold the game's whole window, as it lies in the game's memory.
        self.open("?T=lev10.kvl")
        self.browser.execute_script("""
            window.presented = {frames: 0, wrong: []};
            const show = Module.page.paintArea;
            let pending = false;
            Module.page.paintArea = function (where, heap, at, rowWidth, x, y, w, h) {
              show.apply(this, arguments);
              if (where !== "screen" || pending) return;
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
        with open(os.path.join(DATA, "solutions", "lev1.keys")) as f:
            script = f.read()
        for key in (Keys.ARROW_RIGHT, Keys.ARROW_DOWN, Keys.ARROW_LEFT, Keys.ARROW_UP):
            ActionChains(self.browser).send_keys(key).perform()
            time.sleep(0.6)
            if key == Keys.ARROW_DOWN:
                # A replay's end put on the canvas over the running game: the game's next frames
                # must not build on it.
                self.js("Module.page.replay('/data/lev1.kvl', arguments[0])", script)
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
                    "return Module.page.replay(arguments[0], arguments[1])", "/data/lev%d.kvl" % n, script)
                self.assertEqual(page, desktop)


RED, BLUE, YELLOW = (255, 0, 0), (0, 0, 255), (255, 255, 0)
OFFER = "Wollen sie in die Highscoreliste?"


class Boxes(PageCase):
    """The game's boxes: texts, captions, buttons and keys as on the desktop."""

    def test_a_missing_level_gets_its_message_then_the_error_box(self):
        self.open("?T=fehlt.kvl")
        box = self.wait_for_box("korvalo2")
        self.assertEqual((box["text"], box["buttons"], box["focused"]),
                         ("Level-Datei kann nicht geöffnet werden.", ["OK"], "OK"))
        self.keys(Keys.RETURN)
        # No level was read before: the loader stops on the lines it does not have.
        box = self.wait_for("the error box", lambda: (lambda b: b if b and b["text"] != box["text"]
                                                      else None)(self.top_box()))
        self.assertEqual((box["caption"], box["text"], box["buttons"]),
                         ("korvalo2", "'Memo1' ist kein gültiger Integerwert.", ["OK"]))
        self.assertTrue(self.js("return !!document.querySelector('dialog.box[open] .icon.error')"))
        self.keys(Keys.ESCAPE)
        self.wait_for_no_box()
        self.assertEqual(self.js("return document.activeElement.id"), "screen")

    def test_the_offer_takes_return_as_yes_and_escape_as_no_and_the_name_box_its_keys(self):
        self.open("?T=lev1.kvl")
        rounds = [
            # (answer to the offer, keys in the name box, the table's first places afterwards)
            (Keys.ESCAPE, None, [["Niemand", "0"], ["Niemand", "0"]]),
            (Keys.RETURN, ("Anna", Keys.RETURN), [["Anna", "0"], ["Niemand", "0"]]),
            # Escape gives the preset back: the same points stand below the earlier entry.
            (Keys.RETURN, (Keys.ESCAPE,), [["Anna", "0"], ["incognito", "0"]]),
        ]
        for answer, name_keys, places in rounds:
            with self.subTest(answer=repr(answer), name=repr(name_keys)):
                # A new game while one runs offers the table first.
                self.choose("Datei", "Neues Spiel")
                box = self.wait_for_box("Korvalo 2.0")
                self.assertEqual((box["text"], box["buttons"], box["focused"]),
                                 (OFFER, ["Ja", "Nein"], "Ja"))
                self.keys(answer)
                if name_keys:
                    box = self.wait_for("the name box",
                                        lambda: (lambda b: b if b and b["edit"] else None)(self.top_box()))
                    self.assertEqual((box["caption"], box["text"], box["buttons"]),
                                     ("Korvalo 2.0", "Bitte geben Sie ihren Namen ein:", ["OK", "Abbrechen"]))
                    # Opened with the preset selected, so typing replaces it.
                    self.assertEqual(box["edit"], ["incognito", 0, 9])
                    self.keys(*name_keys)
                self.wait_for_no_box()
                self.assertEqual(self.high_score_places()[:2], places)


class Menus(PageCase):
    """The menu bar: the game's items with their checks, the options at work, "Beenden"."""

    def test_the_menus_hold_the_desktops_items(self):
        self.open("?T=lev1.kvl")
        self.assertEqual([b.text for b in self.browser.find_elements("css selector", "#menubar > button")],
                         ["Datei", "Optionen", "Ansicht"])
        # (caption or None for a line, check mark, note, bold, hidden)
        menus = {
            "Datei": [["Neues Spiel", "", "", False, False],
                      ["Nächster Level", "", "", False, True],
                      ["Highscore", "", "", False, False],
                      [None, "", "", False, False],
                      ["Beenden", "", "", False, False]],
            # Test mode unchecks "LL-Modus".
            "Optionen": [["LL-Modus", "", "", False, False],
                         ["Todesfalle", "\u2713", "", False, False],
                         ["Balkenaussehen", "", "\u25b8", False, False]],
        }
        for top, rows in menus.items():
            with self.subTest(menu=top):
                self.open_menu(top)
                self.assertEqual(self.menu_rows(), rows)
                self.keys(Keys.ESCAPE)
                self.wait_for("the menu to close", lambda: not self.js("return Module.page.menus.isOpen()"))
        # The keyboard opens the submenu: "Normal" is the default (bold) and checked.
        self.open_menu("Optionen")
        self.keys(Keys.ARROW_DOWN, Keys.ARROW_DOWN, Keys.ARROW_DOWN, Keys.ARROW_RIGHT)
        self.wait_for("the submenu", lambda: len(self.browser.find_elements("css selector", "ul.menu")) == 2)
        self.assertEqual(self.menu_rows(1), [["Normal", "\u2022", "", True, False],
                                             ["Ellipsen", "", "", False, False]])
        self.keys(Keys.ESCAPE, Keys.ESCAPE)

    def test_an_option_changes_the_game_and_its_check(self):
        self.open("?T=lev1.kvl")
        walls = lambda: self.js("""
            const d = document.getElementById("screen").getContext("2d").getImageData(0, 0, 565, 359).data;
            let n = 0;
            for (let i = 0; i < d.length; i += 4) if (d[i] || d[i + 1] || d[i + 2]) ++n;
            return n;""")
        before = walls()
        self.choose("Optionen", "Balkenaussehen", "Ellipsen")
        # Ellipses leave the corners of every wall black.
        self.wait_for("the walls to become ellipses", lambda: walls() < before - 100)
        self.open_menu("Optionen")
        self.click(self.browser.find_element("xpath", "//ul[@class='menu']/li[3]"))
        self.wait_for("the submenu", lambda: len(self.browser.find_elements("css selector", "ul.menu")) == 2)
        self.assertEqual([row[:2] for row in self.menu_rows(1)], [["Normal", ""], ["Ellipsen", "\u2022"]])
        self.keys(Keys.ESCAPE, Keys.ESCAPE)
        self.choose("Optionen", "LL-Modus")
        self.open_menu("Optionen")
        self.assertEqual(self.menu_rows()[0][:2], ["LL-Modus", "\u2713"])
        self.keys(Keys.ESCAPE)

    def bar(self):
        return [b.text for b in self.browser.find_elements("css selector", "#menubar > button")]

    def close_menu(self):
        self.keys(Keys.ESCAPE)
        self.wait_for("the menu to close", lambda: not self.js("return Module.page.menus.isOpen()"))

    def test_each_level_opened_or_dropped_brings_its_menus_in_place_of_the_last_ones(self):
        # Every level the player opens or drops is a new game; its menus show its own state.
        self.open("?start=no")
        level = level_bytes(DATA, "lev1.kvl")
        for n, how in enumerate(("opened", "dropped", "opened", "dropped"), 1):
            with self.subTest(game=n, how=how):
                name = "runde%d.kvl" % n
                if how == "opened":
                    self.choose_file("open-level", name, level)
                else:
                    self.drop_file(name, level)
                self.wait_for("game %d" % n, lambda: self.js(
                    "return Module.page.openedLevel === arguments[0] && !Module._kvl_busy()", "/opened/" + name))
                self.assertEqual(self.bar(), ["Datei", "Optionen", "Ansicht"])
                # Test mode unchecks "LL-Modus" in each new game: the last game's check is gone.
                self.open_menu("Optionen")
                self.assertEqual(self.menu_rows()[0][:2], ["LL-Modus", ""])
                self.close_menu()
                self.choose("Optionen", "LL-Modus")
                self.open_menu("Optionen")
                self.assertEqual(self.menu_rows()[0][:2], ["LL-Modus", "\u2713"])
                self.close_menu()
        # The arrow keys walk round the one bar.
        self.open_menu("Datei")
        walked = []
        for _ in range(3):
            self.keys(Keys.ARROW_RIGHT)
            walked.append(self.js("return document.querySelector('#menubar > button.open').textContent"))
        self.assertEqual(walked, ["Optionen", "Ansicht", "Datei"])
        self.close_menu()

    def test_beenden_ends_the_game_and_offers_a_new_start(self):
        self.open("?T=lev1.kvl")
        self.choose("Datei", "Beenden")
        self.wait_for("the end of the game", lambda: self.js("return Module.page.closed === true"))
        end = self.browser.find_element("id", "end")
        self.assertEqual(end.find_element("tag name", "p").text, "Korvalo 2 ist beendet.")
        self.assertFalse(self.browser.find_element("id", "screen").is_displayed())
        self.assertFalse(self.browser.find_element("id", "menubar").is_displayed())
        self.click(self.browser.find_element("id", "again"))
        self.wait_for("the game to start again", lambda: self.js(
            "return !!(window.Module && Module.page && Module.page.frames > 0 && !Module.page.closed)"))
        self.assertTrue(self.browser.find_element("id", "screen").is_displayed())
        self.assertIn("T=lev1.kvl", self.browser.current_url)


class Windows(PageCase):
    """The cheat console and the high-score offer at the end of a game."""

    def console_colours(self):
        return self.canvas_colours("console", 319, 159)

    def console_open(self):
        return self.js("return document.getElementById('console').open")

    def test_the_cheat_console_blinks_takes_the_code_and_lets_the_game_go_on(self):
        self.open("?T=lev1.kvl")
        self.keys("c")
        self.wait_for("the console", self.console_open)
        self.assertEqual(self.js("return document.activeElement.className"), "edit")
        # Its own timer blinks the warning while the game waits for the console to close.
        self.wait_for("the warning to show", lambda: RED in self.console_colours())
        self.wait_for("the warning to blink off", lambda: RED not in self.console_colours())
        self.keys("bimsa", Keys.RETURN)
        self.wait_for("Zugang: OK", lambda: BLUE in self.console_colours())
        self.assertEqual(self.js("return document.activeElement.value"), "")
        self.keys("xqv Qnovd", Keys.RETURN)
        self.wait_for("Befehl: OK", lambda: YELLOW in self.console_colours())
        # Escape is "raus": the console closes and the game runs on.
        self.keys(Keys.ESCAPE)
        self.wait_for("the console to close", lambda: not self.console_open())
        start = self.wait_for("the smiley", self.smiley_x)
        self.keys(Keys.ARROW_RIGHT)
        self.wait_for("the smiley to move on", lambda: (self.smiley_x() or 0) > start + 6)
        self.open_menu("Datei")
        self.assertEqual(self.menu_rows()[1], ["Nächster Level", "", "", False, False])
        self.keys(Keys.ESCAPE)

    def walk_into_the_trap(self):
        """The smiley walks right from its start until the trap sends it back."""
        start = self.wait_for("the smiley at its start", self.smiley_x)
        self.keys(Keys.ARROW_RIGHT)
        self.wait_for("the smiley to walk", lambda: (self.smiley_x() or 0) > start + 6)
        # The last life ends in the offer instead.
        self.wait_for("the trap to send it back",
                      lambda: self.top_box() or (self.smiley_x() or 1e9) < start + 3)

    def test_a_game_over_offers_the_table_and_the_name_goes_in(self):
        self.start_level_text("trap.kvl", row_level.level(1, 90))
        for _ in range(4):
            self.walk_into_the_trap()
        box = self.wait_for_box("Korvalo 2.0")
        self.assertEqual(box["text"], OFFER)
        self.keys(Keys.RETURN)
        self.wait_for("the name box", lambda: (lambda b: b if b and b["edit"] else None)(self.top_box()))
        self.keys("Testerin", Keys.RETURN)
        self.wait_for_no_box()
        self.assertEqual(self.high_score_places()[0], ["Testerin", "10"])

    def test_a_question_stands_over_the_picture_the_game_painted_before_it(self):
        # The game covers the field in black (at a game over it sets the rows to 00 as well) and
        # then asks: the box must not stand over the level as it was before.
        cases = [
            # (how the question comes, whether the game goes on with that picture after it)
            ("the last life lost in a tick", True),
            ("Neues Spiel chosen while a level runs", False),
        ]
        for how, stays in cases:
            with self.subTest(how):
                if stays:
                    self.open("?start=no")
                    self.choose_file("open-level", "falle.kvl", trap_level(DATA))
                else:
                    self.open("?T=lev1.kvl")
                    self.choose("Datei", "Neues Spiel")
                box = self.wait_for_box("Korvalo 2.0")
                self.assertEqual(box["text"], OFFER)
                asked = self.screen_digest()
                # The cover inside the outer walls (Panel2): no wall, dot, trap or figure on it.
                self.assertEqual(self.lit_pixels(18, 18, 528, 324), 0, "the field under the question")
                self.keys(Keys.ESCAPE)
                self.wait_for_no_box()
                if stays:
                    self.assertEqual(asked, self.settled_digest(), "the picture under the question and after it")

    def test_a_box_opened_while_the_console_waits_lies_on_top_and_both_close(self):
        # The enemy starts free beside the player and catches it again and again.
        lines = row_level.level(1).split("\n")
        lines[100:102] = ["45", "297"]
        self.start_level_text("chase.kvl", "\n".join(lines))
        # P pauses, and C switches the game's timers back on as the console opens: the last catch
        # and its offer come while the console waits.
        self.keys("p", "c")
        box = self.wait_for_box("Korvalo 2.0")
        self.assertEqual(box["text"], OFFER)
        self.assertTrue(self.console_open())
        # The tick that opened the offer waits for it, and the console's own timer still blinks.
        seen = self.console_colours()
        self.wait_for("the console's warning to blink", lambda: (RED in self.console_colours()) != (RED in seen))
        self.keys(Keys.RETURN)
        self.wait_for("the name box", lambda: (lambda b: b if b and b["edit"] else None)(self.top_box()))
        self.keys(Keys.ESCAPE)
        self.wait_for_no_box()
        # The keys go back to the console under the boxes, which still works.
        self.assertTrue(self.console_open())
        self.assertEqual(self.js("return document.activeElement.className"), "edit")
        self.keys("bimsa", Keys.RETURN)
        self.wait_for("the edit to be cleared", lambda: self.js(
            "return document.querySelector('#console .edit').value === ''"))
        # Its close box ends it without a word to the game, which stays stopped after the offer
        # ("raus" would switch the game's timers on again).
        self.click(self.browser.find_element("css selector", "#console .close"))
        self.wait_for("the console to close", lambda: not self.console_open())
        self.assertEqual(self.high_score_places()[0], ["incognito", "0"])


class FinalResult(PageCase):
    """The tenth level won: the final result box, then from its timer the offer, as on the desktop."""

    def level_digits(self):
        """The level's LED digits as they show on the screen."""
        return self.js("return Array.from(document.getElementById('screen').getContext('2d')"
                       ".getImageData(457, 358, 69, 50).data).join()")

    def final_open(self):
        return self.js("return document.getElementById('final').open")

    def test_the_last_level_won_shows_gewonnen_then_the_offer_and_the_name_goes_in(self):
        self.open("")
        self.js("localStorage.clear()")
        self.choose("Datei", "Neues Spiel")
        self.wait_for("level 1 after the intro", self.smiley_x, timeout=30)
        # The cheat console's command that shows "Nächster Level" in the menu.
        self.keys("c")
        self.wait_for("the console", lambda: self.js("return document.getElementById('console').open"))
        self.keys("bimsa", Keys.RETURN, "xqv Qnovd", Keys.RETURN)
        self.wait_for("Befehl: OK", lambda: YELLOW in self.canvas_colours("console", 319, 159))
        self.keys(Keys.ESCAPE)
        self.wait_for("the console to close",
                      lambda: not self.js("return document.getElementById('console').open"))
        for level in range(1, 11):
            with self.subTest(level=level):
                before = self.level_digits()
                self.choose("Datei", "Nächster Level")
                # The won level's timer shows the next level's number, or after the tenth the box.
                self.wait_for("the level after %d" % level,
                              lambda: self.final_open() or self.level_digits() != before)
        self.assertTrue(self.final_open())
        self.assertIsNone(self.top_box())
        final = self.canvas_colours("final", 357, 198)
        self.assertGreater(len(final), 1, "the final result box shows nothing")
        # Its own timer closes it and offers the table: a box opened from a timer of the page.
        box = self.wait_for_box("Korvalo 2.0")
        self.assertEqual(box["text"], OFFER)
        self.assertFalse(self.final_open())
        self.keys(Keys.RETURN)
        self.wait_for("the name box", lambda: (lambda b: b if b and b["edit"] else None)(self.top_box()))
        self.keys("Siegerin", Keys.RETURN)
        self.wait_for_no_box()
        self.assertEqual(self.high_score_places()[0], ["Siegerin", "1100"])
        self.assertIn("Siegerin}1100", self.js("return localStorage.getItem('Korvalo.ini')"))


class Sleep(PageCase):
    """While the game sleeps (here it waits for another tab's hold on the high-score table), the
    player's keys and commands wait too, and come afterwards in the order they came."""
    TABLE = "[2.0]\nHigh\\1=Anna}5\n"

    def table_waited_for(self):
        return self.browser.execute_async_script("""
            const done = arguments[arguments.length - 1];
            navigator.locks.query().then((locks) =>
              done(locks.pending.some((l) => l.name === "Korvalo.ini")));""")

    def test_a_key_and_a_menu_item_come_after_the_wait_in_their_order(self):
        self.open("?T=lev1.kvl")
        self.addCleanup(self.js, "localStorage.removeItem('Korvalo.ini')")
        self.answer_boxes(yes=False)
        start = self.wait_for("the smiley at its start", self.smiley_x)
        self.keys(Keys.ARROW_RIGHT)
        self.wait_for("the smiley to walk", lambda: (self.smiley_x() or 0) > start + 6)
        # This tab holds the table as another one would; the table the player loads waits for it.
        self.browser.execute_async_script("""
            const done = arguments[arguments.length - 1];
            navigator.locks.request("Korvalo.ini", () => new Promise((release) => {
              window.releaseTable = release;
              done(true);
            }));""")
        self.js("Module.page.loadTable('laden.ini', new TextEncoder().encode(arguments[0]))"
                ".then((taken) => { window.tableTaken = taken; })", self.TABLE)
        self.wait_for("the game to wait for the table", self.table_waited_for)
        # P stops the game's timers, so the new game after it offers no high-score entry: chosen
        # before P, or while the game waits, it would.
        self.keys("p")
        self.choose("Datei", "Neues Spiel")
        self.assertEqual(self.js("return korvaloBoxes"), [])
        self.assertGreater(self.smiley_x(), start + 6)
        self.js("window.releaseTable()")
        self.wait_for("the table to be taken", lambda: self.js("return window.tableTaken === true"))
        self.wait_for("the input to be through", lambda: not self.js("return Module._kvl_busy()"))
        self.assertEqual(self.js("return korvaloBoxes"), [])
        self.wait_for("the new game's smiley at its start", lambda: self.smiley_x() == start)
        # The new game runs: it came after P, which would have stopped it.
        self.keys(Keys.ARROW_RIGHT)
        self.wait_for("the smiley to walk again", lambda: (self.smiley_x() or 0) > start + 6)


class Touch(PageCase):
    """The touch pad on a touch screen: the same keys as the keyboard, the page stays put."""

    def touch(self, kind, point=None):
        self.browser.execute_cdp_cmd("Input.dispatchTouchEvent", {
            "type": kind, "touchPoints": [{"x": point[0], "y": point[1]}] if point else []})

    def key_centre(self, code):
        return self.js("const r = document.querySelector('#pad [data-key=\"' + arguments[0] + '\"]')"
                       ".getBoundingClientRect(); return [r.x + r.width / 2, r.y + r.height / 2];", code)

    def test_the_pad_steers_and_the_page_neither_scrolls_nor_zooms(self):
        self.browser.execute_cdp_cmd("Emulation.setTouchEmulationEnabled",
                                     {"enabled": True, "maxTouchPoints": 5})
        link = subprocess.run([KVL, "link", os.path.join(DATA, "lev1.kvl"), "--page", ""], check=True,
                              stdout=subprocess.PIPE, text=True).stdout.strip()
        try:
            right, down = 39, 40
            for name, address, phone, fingers, axis in (
                    ("a tap on the right key", "?T=lev1.kvl", False, [right], 0),
                    # A finger that slides from key to key steers as it goes.
                    ("a slide from right to down", "?T=lev1.kvl", False, [right, down], 1),
                    # A level's link opened on a phone plays there as its file does.
                    ("a link's level on a phone", link, True, [right], 0)):
                with self.subTest(name):
                    if phone:
                        self.emulate(412, 915, 2.625, True)
                    self.open(address)
                    self.assertTrue(self.browser.find_element("id", "pad").is_displayed())
                    self.assertTrue(self.browser.find_element("id", "pause").is_displayed())
                    # Every key of the pad and the pause button lie free of the file buttons.
                    self.assertEqual(self.js("""
                        const files = document.getElementById("files").getBoundingClientRect();
                        return Array.from(document.querySelectorAll("#pad .key, #pause"), e => e.getBoundingClientRect())
                            .filter(r => r.left < files.right && files.left < r.right &&
                                         r.top < files.bottom && files.top < r.bottom).length;"""), 0)
                    before = self.wait_for("the smiley", self.smiley_at)
                    self.touch("touchStart", self.key_centre(fingers[0]))
                    for key in fingers[1:]:
                        self.touch("touchMove", self.key_centre(key))
                    self.touch("touchEnd")
                    self.wait_for("the smiley to move",
                                  lambda: (self.smiley_at() or before)[axis] > before[axis] + 6, 3)
                    self.assertEqual(self.js("return [window.scrollX, window.scrollY, window.visualViewport.scale]"),
                                     [0, 0, 1])
        finally:
            self.end_emulation()


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
