#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The page's files in a real headless Chromium, served on 127.0.0.1: the high-score table in the
browser's storage against the desktop's own store, its download and upload, levels opened from the
page or dropped onto it, each file button taking every kind of file as what the button says (the
desktop's kvl tells the game's box for a file that is no level), a dropped file told apart by what
it holds, and the intro's bell.

    files_test.py WEB_FOLDER KVL DATA_DIR DESKTOP_TABLE

DESKTOP_TABLE is tests/web/desktop_table.cpp: it ends games on the desktop's store and prints their
boxes. The page's boxes are answered through their own buttons as they open (`answer_boxes`).
"""
import os
import re
import subprocess
import sys
import tempfile
import time
import unittest

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By

import web_page
from web_page import (HEIGHT, WIDTH, PageTestCase, desktop_first_frame, differences_outside_labels,
                      page_pixels)

WEB, KVL, DATA, DESKTOP_TABLE = sys.argv[1:5] if len(sys.argv) >= 5 else (None,) * 4

STORED = "Korvalo.ini"
QUESTION = "question: Wollen sie in die Highscoreliste?"
NAME_PROMPT = "input: Bitte geben Sie ihren Namen ein:"


def level_bytes(name, changes=None):
    """A shipped level, with some of its lines (counted from 0) replaced."""
    return web_page.level_bytes(DATA, name, changes)


def trap_level():
    """Level 1 with its trap on the smiley's start: four ticks take the four lives."""
    return web_page.trap_level(DATA)


def desktop_stop(data):
    """The error box the desktop game stops with on a level file of these bytes, as kvl check
    reports the line its loader stops on."""
    with tempfile.TemporaryDirectory() as tmp:
        path = os.path.join(tmp, "level.kvl")
        with open(path, "wb") as f:
            f.write(data)
        report = subprocess.run([KVL, "check", path], stdout=subprocess.PIPE).stdout.decode("utf-8")
    found = re.search(r"the loader stops here \([^)]*\): (.*?)(?: \(the file has no such line\))?$",
                      report, re.MULTILINE)
    if not found:
        raise AssertionError("kvl check found no stop:\n" + report)
    return found.group(1)


def desktop(initial, games):
    """The desktop game's table after `games` ((name, points) each, answered with Yes and the name)
    end on a table file holding `initial` (None: no file), and the boxes they showed."""
    with tempfile.TemporaryDirectory() as tmp:
        ini = os.path.join(tmp, "Hollwick", "Korvalo.ini")
        if initial is not None:
            os.makedirs(os.path.dirname(ini))
            with open(ini, "wb") as f:
                f.write(initial.encode("utf-8"))
        args = [DESKTOP_TABLE, ini]
        for name, points in games:
            args += [name, str(points)]
        out = subprocess.run(args, check=True, stdout=subprocess.PIPE).stdout.decode("utf-8")
        text = None
        if os.path.exists(ini):
            with open(ini, "rb") as f:
                text = f.read().decode("utf-8")
    return text, [line[len("box: "):] for line in out.splitlines() if line.startswith("box: ")]


class PageCase(PageTestCase):
    folder = WEB

    def wait_until(self, condition, what, *args, seconds=30):
        """Waits until the page's expression `condition` (of `arguments`) holds."""
        self.wait_for(what, lambda: self.js("return !!(%s)" % condition, *args), timeout=seconds)

    def open_page(self):
        """The page without a game, and with a clean storage."""
        self.browser.get(self.base + "index.html?start=no")
        self.wait_until("window.Module && Module.page && Module.page.ready", "the page to load")

    def boxes(self):
        return self.browser.execute_script("return korvaloBoxes.slice()")

    def messages(self):
        return [b[len("message: "):] for b in self.boxes() if b.startswith("message: ")]

    def stored(self):
        return self.browser.execute_script("return localStorage.getItem(arguments[0])", STORED)

    def store(self, text):
        self.browser.execute_script(
            "if (arguments[1] === null) localStorage.removeItem(arguments[0]);"
            "else localStorage.setItem(arguments[0], arguments[1]);", STORED, text)

    def play_level(self, name, data):
        self.browser.execute_script(
            "Module.page.playLevel(arguments[0], new Uint8Array(arguments[1]))", name, list(data))

    def end_a_game(self, name):
        """Plays the trap level to its game over, answering Yes and `name`; the boxes it showed."""
        self.answer_boxes(True, name)
        self.play_level("falle.kvl", trap_level())
        self.wait_until("korvaloBoxes.length > 0 && !Module._kvl_busy()", "the game over")
        return self.boxes()


class HighScores(PageCase):
    def test_a_game_overs_entry_is_kept_as_the_desktops_ini_text(self):
        desktop_table, _ = desktop("[2.0]\nAnsicht\\Groesse=2\n", [("Anna", 900), ("Otto", -5)])
        cases = [
            ("an empty store", None, "Jörg"),
            # The result goes above Otto's, who moves down; the window's size stays where it is.
            ("the desktop's table, a lower result to move", desktop_table, 'Jörg "der; Zweite"=1'),
        ]
        for what, initial, name in cases:
            with self.subTest(what):
                self.open_page()
                self.store(initial)
                boxes = self.end_a_game(name)
                self.assertEqual(boxes, [QUESTION, NAME_PROMPT])
                expected, desktop_boxes = desktop(initial, [(name, 0)])
                self.assertEqual(desktop_boxes, [])
                self.assertNotEqual(expected, initial)
                self.assertEqual(self.stored(), expected)

    def test_two_tabs_ending_at_the_same_moment_both_keep_their_entries(self):
        initial = "[2.0]\nHigh\\1=Chef}900\n"
        self.open_page()
        self.store(initial)
        holder = self.browser.current_window_handle
        # This tab holds the table while both games end, so both must wait for it.
        self.browser.execute_async_script("""
            const done = arguments[arguments.length - 1];
            navigator.locks.request(arguments[0], () => new Promise((release) => {
              window.releaseTable = release;
              done(true);
            }));""", STORED)
        games = []
        for name in ("Anna", "Bernd"):
            self.browser.switch_to.new_window("window")
            games.append(self.browser.current_window_handle)
            self.open_page()
            self.answer_boxes(True, name)
        # Both games start only once both pages are there, so they come to the table together:
        # a game waits 15 s for the table's lock, and a page loads slowly on a busy machine.
        for game in games:
            self.browser.switch_to.window(game)
            self.play_level("falle.kvl", trap_level())
        try:
            for game in games:
                self.browser.switch_to.window(game)
                self.wait_until("korvaloBoxes.length == 2", "the name prompt")
            self.browser.switch_to.window(holder)
            waiting = """
                const done = arguments[arguments.length - 1];
                navigator.locks.query().then((locks) =>
                  done(locks.pending.filter((l) => l.name === arguments[0]).length));"""
            deadline = time.monotonic() + 30
            while self.browser.execute_async_script(waiting, STORED) < 2:
                self.assertLess(time.monotonic(), deadline, "both games to wait for the table")
                time.sleep(0.05)
            self.assertEqual(self.stored(), initial)
            self.browser.execute_script("window.releaseTable()")
            # Each game's window in front in turn: on a busy machine a window behind the others
            # gets its turns late, and a game writes its entry only once it has had the table.
            both = "/Anna}[^]*Bernd}|Bernd}[^]*Anna}/.test(localStorage.getItem(arguments[0]))"
            deadline = time.monotonic() + 120
            while not self.js("return " + both, STORED):
                self.assertLess(time.monotonic(), deadline, "both entries")
                for game in games:
                    self.browser.switch_to.window(game)
                    time.sleep(0.5)
            for game in games:
                self.browser.switch_to.window(game)
                self.wait_until("!Module._kvl_busy()", "the game to end")
                self.assertEqual(self.boxes(), [QUESTION, NAME_PROMPT])
            self.browser.switch_to.window(holder)
            either = [desktop(initial, [("Anna", 0), ("Bernd", 0)])[0],
                      desktop(initial, [("Bernd", 0), ("Anna", 0)])[0]]
            self.assertIn(self.stored(), either)
        finally:
            for game in games:
                self.browser.switch_to.window(game)
                self.browser.close()
            self.browser.switch_to.window(holder)

    def test_a_stored_table_that_cannot_be_read_gets_its_message_and_stays(self):
        cases = [
            ("a value of another type", "[2.0]\nHigh\\1=@ByteArray(Anna)\n",
             "Ungültiger Datentyp für '1'"),
            ("points that are no number", "[2.0]\nHigh\\1=Anna}900\nHigh\\2=Bernd}viel\n",
             "'viel' ist kein gültiger Integerwert."),
        ]
        for what, initial, message in cases:
            with self.subTest(what):
                self.open_page()
                self.store(initial)
                boxes = self.end_a_game("Neu")
                after, desktop_boxes = desktop(initial, [("Neu", 0)])
                self.assertEqual(desktop_boxes, [message])
                self.assertEqual(after, initial)
                self.assertEqual(boxes, [QUESTION, "message: " + message])
                self.assertEqual(self.stored(), initial)


class TableFile(PageCase):
    def setUp(self):
        self.folder = tempfile.mkdtemp(prefix="korvalo-page-")
        self.browser.execute_cdp_cmd("Browser.setDownloadBehavior",
                                     {"behavior": "allow", "downloadPath": self.folder})

    def tearDown(self):
        for name in os.listdir(self.folder):
            os.remove(os.path.join(self.folder, name))
        os.rmdir(self.folder)

    def load(self, data):
        """Loads a Korvalo.ini through the page's file control."""
        path = os.path.join(self.folder, "laden.ini")
        with open(path, "wb") as f:
            f.write(data)
        self.browser.find_element(By.ID, "load-table").send_keys(path)

    def test_the_table_goes_out_as_korvalo_ini_and_comes_back(self):
        table, _ = desktop("[2.0]\nAnsicht\\Groesse=3\n", [("Jörg", 700), ("Ärger; \"mit\"=Zeichen", 300)])
        self.open_page()
        self.answer_boxes()
        self.store(table)
        self.browser.find_element(By.ID, "save-table").click()
        self.wait_until("document.getElementById('notice').textContent === arguments[0]",
                        "the notice of the download", "Highscoreliste gesichert.")
        saved = os.path.join(self.folder, "Korvalo.ini")
        deadline = time.monotonic() + 30
        while not os.path.exists(saved):
            self.assertLess(time.monotonic(), deadline, "the download")
            time.sleep(0.05)
        with open(saved, "rb") as f:
            data = f.read()
        self.assertEqual(data, table.encode("utf-8"))

        self.store("[2.0]\nHigh\\1=Andere}5\n")
        self.load(data)
        self.wait_until("localStorage.getItem(arguments[0]) === arguments[1]", "the loaded table",
                      STORED, table)
        self.assertEqual(self.stored(), table)
        self.assertEqual(self.messages(), [])
        self.wait_until("document.getElementById('notice').textContent === arguments[0]",
                        "the notice of the loaded table", "Highscoreliste geladen.")

    def test_a_file_that_is_no_table_is_refused_and_the_table_stays(self):
        table = "[2.0]\nHigh\\1=Anna}900\n"
        cases = [
            ("no table in it", b"[2.0]\nAnsicht\\Groesse=2\n", "enthält keine Highscoreliste"),
            ("a value of another type", b"[2.0]\nHigh\\1=@ByteArray(x)\n",
             "Ungültiger Datentyp für '1'"),
            ("points that are no number", b"[2.0]\nHigh\\1=Anna}viel\n",
             "'viel' ist kein gültiger Integerwert."),
            ("not UTF-8", b"[2.0]\nHigh\\1=J\xf6rg}5\n", "kein Text in UTF-8"),
        ]
        self.open_page()
        for what, data, reason in cases:
            with self.subTest(what):
                self.answer_boxes()
                self.store(table)
                self.load(data)
                self.wait_until("korvaloBoxes.length > 0 && !Module._kvl_busy()", "the refusal")
                messages = self.messages()
                self.assertEqual(len(messages), 1, messages)
                self.assertIn("„laden.ini“ wurde nicht geladen: ", messages[0])
                self.assertIn(reason, messages[0])
                self.assertEqual(self.stored(), table)


class Levels(PageCase):
    def give(self, how, name, data):
        if how == "dropped":
            self.drop_file(name, data)
        else:
            self.choose_file("open-level", name, data)

    def test_an_opened_or_dropped_level_plays_as_korvalo2_t_file(self):
        for how, level, name in (("opened", "lev4.kvl", "mein Level.kvl"),
                                 ("dropped", "lev7.kvl", "gezogen.kvl")):
            with self.subTest(how):
                self.open_page()
                self.give(how, name, level_bytes(level))
                self.wait_until("Module.page.frames > 0", "the level's first frame")
                self.assertEqual(self.browser.execute_script("return Module.page.openedLevel"),
                                 "/opened/" + name)
                page = page_pixels(self.browser, "firstPicture")
                outside = differences_outside_labels(
                    page, desktop_first_frame(KVL, os.path.join(DATA, level)))
                self.assertEqual(outside[:10], [], "%d pixels differ outside the labels" % len(outside))

    def test_a_broken_level_gets_the_stop_message(self):
        cases = [
            ("opened", "a wall that is no number", {0: b"abc"}, "'abc' ist kein gültiger Integerwert."),
            ("dropped", "a start that is no number", {96: b"31 9"}, "'31 9' ist kein gültiger Integerwert."),
        ]
        for how, what, changes, message in cases:
            with self.subTest(what):
                self.open_page()
                self.answer_boxes()
                self.give(how, "kaputt.kvl", level_bytes("lev1.kvl", changes))
                self.wait_until("korvaloBoxes.length > 0 && !Module._kvl_busy()", "the stop message")
                self.assertEqual(self.boxes(), ["message: " + message])


# Files a player may have lying about, besides levels and tables.
LETTER = "Liebe Grüße\nvom See\n".encode("utf-8")
PICTURE = b"\x89PNG\r\n\x1a\n\x00\x00\x00\rIHDR\x00\x00\x02\x35\x00\x00\x01\xb2\x08\x06"
NO_TABLE = "enthält keine Highscoreliste"


class Buttons(PageCase):
    """Each file button goes where it says, whatever the file is called, and a file it cannot take
    costs nothing: the stored table stays, and a running game goes on as it was."""
    KEPT = "[2.0]\nHigh\\1=Chef}5000\n"

    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        cls.table = desktop(None, [("Anna", 900), ("Bernd", 300)])[0].encode("utf-8")
        cls.level = level_bytes("lev4.kvl")

    def run_a_paused_game(self, name):
        """Level 1 opened under this name and paused; its picture, which stands still from now."""
        self.choose_file("open-level", name, level_bytes("lev1.kvl"))
        self.wait_until("Module.page.openedLevel === arguments[0] && Module._kvl_playing() && !Module._kvl_busy()",
                        "the running game", "/opened/" + name)
        self.keys("p")
        return self.settled_digest()

    def assert_goes_on(self, paused):
        self.assertEqual(self.settled_digest(), paused, "the running game's picture")
        self.assertTrue(self.js("return Module._kvl_playing()"))

    def test_level_oeffnen_takes_every_file_as_a_level(self):
        cases = [
            # (what, its name, its bytes, whether it plays)
            ("a level", "Korvalo.ini", self.level, True),
            ("a table", "Korvalo.ini", self.table, False),
            ("an empty file", "leer.ini", b"", False),
            ("a text file", "Brief.ini", LETTER, False),
            ("a binary file", "Bild.ini", PICTURE, False),
        ]
        for what, name, data, plays in cases:
            with self.subTest(what):
                self.open_page()
                self.store(self.KEPT)
                self.answer_boxes(yes=False)
                # The running game's level has the same name: a file turned down must not take
                # the place of that level's file either.
                paused = self.run_a_paused_game(name)
                self.js("""const start = Module._kvl_start;
                           Module._kvl_start = function () {
                             window.firstPicture = null;
                             return start.apply(this, arguments);
                           };""")
                self.choose_file("open-level", name, data)
                self.wait_until("(window.firstPicture || korvaloBoxes.length) && !Module._kvl_busy()",
                                "the level or its box")
                self.assertEqual(self.stored(), self.KEPT)
                if plays:
                    self.assertEqual(self.boxes(), [])
                    outside = differences_outside_labels(
                        page_pixels(self.browser, "firstPicture"),
                        desktop_first_frame(KVL, os.path.join(DATA, "lev4.kvl")))
                    self.assertEqual(outside[:10], [], "%d pixels differ outside the labels" % len(outside))
                    continue
                # The box the game shows when it is started on such a file.
                self.assertEqual(self.boxes(), ["message: " + desktop_stop(data)])
                self.assert_goes_on(paused)
                # Its level's file is still there to start the game anew.
                self.choose("Datei", "Neues Spiel")
                self.wait_until("!Module._kvl_busy()", "the new game")
                self.assertEqual(self.messages(), [desktop_stop(data)])
                self.assertTrue(self.js("return Module._kvl_playing()"))

    def test_highscores_laden_takes_every_file_as_a_table(self):
        cases = [
            # (what, its name, its bytes, why it is turned down, or None when it is taken)
            ("a level", "lev3.kvl", self.level, NO_TABLE),
            ("a table", "tabelle.txt", self.table, None),
            ("an empty file", "leer.kvl", b"", NO_TABLE),
            ("a text file", "Brief.txt", LETTER, NO_TABLE),
            ("a binary file", "Bild.kvl", PICTURE, "kein Text in UTF-8"),
        ]
        for what, name, data, refusal in cases:
            with self.subTest(what):
                self.open_page()
                self.store(self.KEPT)
                self.answer_boxes()
                paused = self.run_a_paused_game("lauf.kvl")
                self.choose_file("load-table", name, data)
                if refusal is None:
                    self.wait_until("localStorage.getItem(arguments[0]) === arguments[1]",
                                    "the table to be taken", STORED, data.decode("utf-8"))
                    self.wait_until("document.getElementById('notice').textContent === arguments[0]",
                                    "the notice", "Highscoreliste geladen.")
                    self.assertEqual(self.boxes(), [])
                else:
                    self.wait_until("korvaloBoxes.length > 0 && !Module._kvl_busy()", "the refusal")
                    messages = self.messages()
                    self.assertEqual(len(messages), 1, messages)
                    self.assertTrue(messages[0].startswith("„%s“ wurde nicht geladen: " % name), messages)
                    self.assertIn(refusal, messages[0])
                    self.assertEqual(self.stored(), self.KEPT)
                self.assert_goes_on(paused)

    def test_a_dropped_file_is_a_table_or_a_level_by_what_it_holds(self):
        unreadable = b"[2.0]\nHigh\\1=Anna}viel\n"
        cases = [
            # (what, its name, its bytes, what the page does with it)
            ("a table called a level", "lev9.kvl", self.table, "taken"),
            ("a level called a table", "Korvalo.ini", self.level, "plays"),
            ("a table with points that are no number", "level.kvl", unreadable,
             "message: „level.kvl“ wurde nicht geladen: 'viel' ist kein gültiger Integerwert. "
             "Die gespeicherte Highscoreliste bleibt, wie sie war."),
            ("a text called a table", "Korvalo.ini", LETTER, "message: " + desktop_stop(LETTER)),
        ]
        for what, name, data, outcome in cases:
            with self.subTest(what):
                self.open_page()
                self.store(self.KEPT)
                self.answer_boxes()
                self.drop_file(name, data)
                if outcome == "taken":
                    self.wait_until("localStorage.getItem(arguments[0]) === arguments[1]",
                                    "the table to be taken", STORED, data.decode("utf-8"))
                    self.assertEqual(self.boxes(), [])
                elif outcome == "plays":
                    self.wait_until("(Module.page.frames > 0 || korvaloBoxes.length) && !Module._kvl_busy()",
                                    "the level")
                    self.assertEqual(self.boxes(), [])
                    self.assertEqual(self.js("return Module.page.openedLevel"), "/opened/" + name)
                    self.assertEqual(self.stored(), self.KEPT)
                else:
                    self.wait_until("korvaloBoxes.length > 0 && !Module._kvl_busy()", "the refusal")
                    self.assertEqual(self.boxes(), [outcome])
                    self.assertEqual(self.stored(), self.KEPT)


class Bell(PageCase):
    # "Datei" > "Neues Spiel" through the menu's own events, but from a script: a real click would
    # let the page play sound.
    NEW_GAME = """
        const top = Array.from(document.querySelectorAll("#menubar button"))
            .find((b) => b.textContent.trim() === "Datei");
        top.dispatchEvent(new PointerEvent("pointerdown", {bubbles: true, cancelable: true}));
        Array.from(document.querySelectorAll("ul.menu li .label"))
            .find((l) => l.textContent === "Neues Spiel").parentElement.click();"""

    # Chromium as it comes plays sound only after the player's first key or click.
    def test_the_intro_waits_for_each_bell_and_never_hangs(self):
        for what, key_first in (("no key pressed yet", False), ("after a key", True)):
            with self.subTest(what):
                self.open_page()
                if key_first:
                    screen = self.browser.find_element(By.ID, "screen")
                    ActionChains(self.browser).send_keys_to_element(screen, "a").perform()
                self.browser.execute_script("Module.page.start('');" + self.NEW_GAME)
                # Nine rings of the bell, then level 1 with the smiley on it.
                self.wait_until("Module.kvlSound && Module.kvlSound.waits.length >= 9", "nine rings")
                self.wait_until("!Module._kvl_busy()", "the intro's end")
                deadline = time.monotonic() + 10
                while (0xB0, 0x70, 0x00) not in page_pixels(
                        self.browser, "document.getElementById('screen').getContext('2d')"
                        ".getImageData(0, 0, %d, %d)" % (WIDTH, HEIGHT)):
                    self.assertLess(time.monotonic(), deadline, "the smiley after the intro")
                    time.sleep(0.1)
                waits = self.browser.execute_script("return Module.kvlSound.waits")
                self.assertEqual(len(waits), 9)
                state = self.browser.execute_script("return Module.kvlSound.context.state")
                for wait in waits:
                    self.assertEqual(wait["how"], "audio" if state == "running" else "silence")
                    self.assertGreater(wait["length"], 300)
                    self.assertGreaterEqual(wait["ms"], wait["length"], (state, waits))
                    self.assertLess(wait["ms"], wait["length"] + 600)
                self.assertEqual(state, "running" if key_first else "suspended")


def kvl_link(level, page):
    """The link kvl gives a level file (a path in DATA) on the page at `page`."""
    return subprocess.run([KVL, "link", os.path.join(DATA, level), "--page", page], check=True,
                          stdout=subprocess.PIPE).stdout.decode("utf-8").strip()


class Links(PageCase):
    """A level travels as a link: the page's address with #level=CODE plays it, "Link kopieren"
    gives it, and a link that carries no level is refused over the start screen."""

    def visit(self, address):
        self.browser.get("about:blank")
        self.browser.get(address)
        self.wait_until("window.Module && Module.page && Module.page.ready", "the page to load")

    def test_a_link_plays_its_level_as_its_file_and_its_keys_win(self):
        for level in ("lev3.kvl", "lev10.kvl"):
            with self.subTest(level):
                self.visit(kvl_link(level, self.base + "index.html"))
                self.wait_until("Module.page.openedLevel && Module.page.frames > 0 && "
                                "!Module._kvl_busy()", "the link's level")
                self.assertIsNone(self.top_box())
                page = page_pixels(self.browser, "firstPicture")
                outside = differences_outside_labels(
                    page, desktop_first_frame(KVL, os.path.join(DATA, level)))
                self.assertEqual(outside[:10], [], "%d pixels differ outside the labels" % len(outside))
                with open(os.path.join(DATA, "solutions", level.replace(".kvl", ".keys"))) as f:
                    script = f.read()
                end = self.js("return Module.page.replay(Module.page.openedLevel, arguments[0])", script)
                self.assertTrue(end.get("won"), end)
        # A link pasted into the address of the open page plays too.
        lev5 = kvl_link("lev5.kvl", "")
        self.js("window.location.hash = arguments[0]", lev5)
        with open(os.path.join(DATA, "lev5.kvl"), "rb") as f:
            lines = f.read().decode("latin-1").splitlines()
        self.wait_until("new TextDecoder('latin1').decode(Module.FS.readFile(Module.page.openedLevel))"
                        " === arguments[0]", "the pasted link's level", "".join(l + "\r\n" for l in lines))

    def test_a_link_that_carries_no_level_is_refused_over_the_start_screen(self):
        code = kvl_link("lev8.kvl", "")[len("#level="):]
        altered = code[:40] + ("B" if code[40] == "A" else "A") + code[41:]
        cases = [
            ("cut", code[:-6], "Der Level-Link ist beschädigt oder unvollständig."),
            ("altered", altered, "Der Level-Link ist beschädigt oder unvollständig."),
            ("random", "1.q8ZrT0xWk3LmN5vB7yH2pF", "Der Level-Link ist beschädigt oder unvollständig."),
            ("empty", "", "Das ist kein Level-Link."),
            ("no code", "Level%203", "Das ist kein Level-Link."),
            ("newer", "2." + code[2:], "Dieser Level-Link stammt aus einer neueren Version von Korvalo 2."),
            ("huge", "1." + "A" * 80000, "Der Level-Link ist zu lang für einen Level."),
        ]
        table = "[2.0]\nHigh\\1=Anna}900\n"
        for n, (what, text, message) in enumerate(cases):
            with self.subTest(what):
                self.visit(self.base + "index.html?case=%d" % n)
                self.store(table)
                self.visit(self.base + "index.html?case=%d#level=%s" % (n, text))
                box = self.wait_for_box("korvalo2")
                self.assertEqual(box["text"], message)
                self.assertIsNone(self.js("return Module.page.openedLevel"))
                self.assertFalse(self.js("return Module._kvl_playing()"))
                self.assertEqual(self.stored(), table)
                self.answer_boxes()
                self.wait_for_no_box()
                self.assertFalse(self.js("return document.getElementById('hint').hidden"))

    def test_link_kopieren_gives_the_opened_levels_link(self):
        self.visit(self.base + "index.html")
        button = self.browser.find_element(By.ID, "copy-link")
        self.assertFalse(button.is_displayed())
        self.browser.execute_cdp_cmd("Browser.grantPermissions", {
            "origin": self.base.rstrip("/"),
            "permissions": ["clipboardReadWrite", "clipboardSanitizedWrite"]})
        self.choose_file("open-level", "mein Level.kvl", level_bytes("lev6.kvl"))
        self.wait_until("Module.page.openedLevel && !Module._kvl_busy()", "the opened level")
        self.click(button)
        self.wait_until("document.getElementById('notice').textContent === 'Link kopiert.'",
                        "the notice of the copied link")
        copied = self.browser.execute_async_script(
            "navigator.clipboard.readText().then(arguments[0], e => arguments[0]('! ' + e))")
        self.assertEqual(copied, kvl_link("lev6.kvl", self.base + "index.html"))


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
