#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The level editor's page as a level's maker meets it, in a real headless Chromium on 127.0.0.1.

    editor_test.py WEB_FOLDER DESKTOP_EDITS DATA_FOLDER KVL

Through the page's own buttons, its canvas under a mouse and its keys: a new level from the
template, a dot moved where the player never gets is framed red and listed and is neither once
it is back, the file saved after a run of edits is byte for byte the file the desktop's level
document writes for the same edits (desktop_edits makes them), the level survives a reload
until it is saved, and a level's link opens that level while a broken one says why in German.
"Lösen" searches in a worker while the page stays in hand, finds the keys `kvl solve` finds, stops
when asked and refuses a level the check calls unwinnable.
"""
import os
import shutil
import subprocess
import sys
import tempfile
import time
import unittest

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.keys import Keys

from web_page import PageTestCase, chromium, overlap, serve

WEB, DESKTOP_EDITS, DATA, KVL = (sys.argv[1:5] + [None] * 4)[:4]

# The rows of the list of problems: class, item and text.
PROBLEMS = "return Array.from(document.querySelectorAll('#problems li'), li => [li.className, li.dataset.item === undefined ? -1 : +li.dataset.item, li.textContent]);"


def desktop(*edits, level="new"):
    """The bytes the desktop's level document saves after these edits."""
    return subprocess.run([DESKTOP_EDITS, level, *map(str, edits)], check=True,
                          stdout=subprocess.PIPE).stdout


class EditorCase(PageTestCase):
    """The editor page served, and a Chromium that downloads what the page saves."""
    folder = WEB

    @classmethod
    def setUpClass(cls):
        cls.server, cls.base = serve(cls.folder)
        cls.downloads = tempfile.mkdtemp(prefix="korvalo-saved-")
        cls.given = tempfile.mkdtemp(prefix="korvalo-given-")
        cls.browser = chromium(prefs={"download.default_directory": cls.downloads,
                                      "download.prompt_for_download": False})
        cls.browser.execute_cdp_cmd("Page.setDownloadBehavior",
                                    {"behavior": "allow", "downloadPath": cls.downloads})

    @classmethod
    def tearDownClass(cls):
        super().tearDownClass()
        shutil.rmtree(cls.downloads, ignore_errors=True)

    def open_page(self, fragment="", keep=False):
        """The editor page afresh; without `keep`, with nothing kept from an earlier visit."""
        self.browser.get(self.base + "editor.html")
        if not keep:
            self.js("localStorage.clear()")
        self.browser.get("about:blank")
        self.browser.get(self.base + "editor.html" + fragment)
        self.wait_for("the editor to start", lambda: self.js("return document.body.dataset.ready"))

    def command(self, command):
        self.click(self.browser.find_element("css selector", '[data-command="%s"]' % command))

    def item(self, name):
        """An item's index and bounds, as the page took them from the engine."""
        found = self.js("return window.korvaloEditor.items().find(i => i.name === arguments[0]) || null;", name)
        self.assertIsNotNone(found, "no item %r on the page" % name)
        return found

    def canvas_point(self, x, y):
        """A level pixel as an offset from the canvas's centre, where Selenium's pointer counts from."""
        canvas = self.browser.find_element("id", "level")
        width, height = canvas.size["width"], canvas.size["height"]
        scale = width / 565
        return canvas, (x + 0.5) * scale - width / 2, (y + 0.5) * scale - height / 2

    def drag(self, x, y, dx, dy, touch=False, let_go=True):
        """A mouse (or a finger) pressed on the level pixel (x, y), moved by (dx, dy) level pixels
        in two moves and lifted (unless not to `let_go`), as the device sends it: at the middle of
        each level pixel, whatever size the level is shown at."""
        r = self.js("const r = document.getElementById('level').getBoundingClientRect(); return [r.left, r.top, r.width];")
        scale = r[2] / 565

        def at(x, y):
            return {"x": r[0] + (x + 0.5) * scale, "y": r[1] + (y + 0.5) * scale}
        steps = (("Start", "Pressed", at(x, y)), ("Move", "Moved", at(x + dx // 2, y + dy // 2)),
                 ("Move", "Moved", at(x + dx, y + dy)), ("End", "Released", at(x + dx, y + dy)))
        self.held = steps[-1][2]
        if not let_go:
            steps = steps[:-1]
        for touch_kind, mouse_kind, point in steps:
            if touch:
                self.browser.execute_cdp_cmd("Input.dispatchTouchEvent", {
                    "type": "touch" + touch_kind, "touchPoints": [] if touch_kind == "End" else [point]})
            else:
                self.browser.execute_cdp_cmd("Input.dispatchMouseEvent", {
                    "type": "mouse" + mouse_kind, "button": "left", "clickCount": 1,
                    "buttons": 0 if mouse_kind == "Released" else 1, **point})

    def drag_item(self, name, dx, dy, **how):
        """A drag of the item from its middle; `how` as drag's."""
        l, t, w, h = self.item(name)["bounds"]
        self.drag(l + w // 2, t + h // 2, dx, dy, **how)

    def select(self, name):
        l, t, w, h = self.item(name)["bounds"]
        canvas, ox, oy = self.canvas_point(l + w // 2, t + h // 2)
        ActionChains(self.browser).move_to_element_with_offset(canvas, round(ox), round(oy)).click().perform()
        self.assertTrue(self.status().startswith(name + " "), self.status())

    def status(self):
        return self.browser.find_element("id", "status").text

    def problems(self):
        return self.js(PROBLEMS)

    def saved(self, save=None):
        """The bytes "Speichern" downloads; `save` clicks another control that saves."""
        for name in os.listdir(self.downloads):
            os.remove(os.path.join(self.downloads, name))
        (save or (lambda: self.command("save")))()

        def done():
            names = [n for n in os.listdir(self.downloads) if not n.endswith(".crdownload")]
            return names[0] if names else None
        name = self.wait_for("the download", done)
        with open(os.path.join(self.downloads, name), "rb") as f:
            return f.read()

    def answer(self, question, button):
        """The question asked before unsaved changes go, answered with one of its buttons."""
        self.wait_for("the question", lambda: self.js("return document.getElementById('ask-save').open"))
        box = self.browser.find_element("id", "ask-save")
        self.assertEqual(question, box.find_element("tag name", "p").text)
        self.click(box.find_element("xpath", './/button[text()="%s"]' % button))
        self.assertFalse(self.js("return document.getElementById('ask-save').open"))

    def let_go(self):
        """The mouse of a drag held (not let go) let go where it is."""
        self.browser.execute_cdp_cmd("Input.dispatchMouseEvent", {
            "type": "mouseReleased", "button": "left", "clickCount": 1, "buttons": 0, **self.held})

    def ctrl(self, key):
        """A key with Strg held."""
        ActionChains(self.browser).key_down(Keys.CONTROL).send_keys(key).key_up(Keys.CONTROL).perform()

    def message(self):
        return self.browser.find_element("id", "message").text

    def dot_into_the_wall(self):
        """Drags dot 3 into the template's wall, at its top, where no place of the player touches
        it; gives the dot's index and the move."""
        dot = self.item("Punkt 3")
        wall = self.item("Wand 1")["bounds"]
        into = (wall[0] + wall[2] // 2 - dot["bounds"][0], wall[1] - dot["bounds"][1])
        self.drag_item("Punkt 3", *into)
        return dot["index"], into

    def pixel(self, x, y):
        """The colour of the level pixel (x, y) on the page's canvas."""
        return self.js("""
            const c = document.getElementById('level');
            const z = c.width / 565;
            return Array.from(c.getContext('2d').getImageData(Math.floor((arguments[0] + 0.5) * z), Math.floor((arguments[1] + 0.5) * z), 1, 1).data);""", x, y)

    def lit(self, x, y):
        """Whether the level pixel (x, y) on the page's canvas is not black."""
        return sum(self.pixel(x, y)[:3]) > 0

    def red_around(self, name):
        """Whether the page's canvas shows a red frame around the item."""
        l, t, w, h = self.item(name)["bounds"]
        return self.js("""
            const c = document.getElementById('level');
            const z = c.width / 565;
            const [x, y] = [Math.round((arguments[0] - 2) * z), Math.round((arguments[1] + arguments[3] / 2) * z)];
            const d = c.getContext('2d').getImageData(x - 1, y, 3, 1).data;
            for (let i = 0; i < d.length; i += 4) if (d[i] === 255 && d[i + 1] === 40 && d[i + 2] === 40) return true;
            return false;""", l, t, w, h)



class EditorPage(EditorCase):
    """The editor's commands through its own controls, at the browser's window size."""

    def test_a_new_level_is_the_desktops_template(self):
        self.open_page()
        self.command("take-wall")
        self.command("new")
        self.answer("Die Änderungen an neu.kvl speichern?", "Verwerfen")
        self.assertEqual(desktop(), self.saved())
        self.assertEqual([], [p for p in self.problems() if p[0] == "fault"])

    def test_a_dot_the_player_never_reaches_is_framed_and_listed_until_it_is_back(self):
        self.open_page()
        dot, into = self.dot_into_the_wall()
        faults = [p for p in self.problems() if p[0] == "fault" and p[1] == dot]
        self.assertTrue(faults, self.problems())
        self.assertTrue(self.red_around("Punkt 3"))
        self.assertFalse(self.red_around("Punkt 4"))
        self.command("check")
        self.assertIn("1 Fehler", self.message())
        # A click on the problem selects its item.
        self.select("Spieler")
        self.click(self.browser.find_element(
            "css selector", '#problems li.fault[data-item="%d"]' % dot))
        self.assertTrue(self.status().startswith("Punkt 3 "), self.status())
        self.drag_item("Punkt 3", -into[0], -into[1])
        self.assertEqual([], [p for p in self.problems() if p[1] == dot])
        self.assertFalse(self.red_around("Punkt 3"))
        self.command("check")
        self.assertIn("in Ordnung", self.message())

    def test_the_saved_file_is_what_the_desktop_writes_for_the_same_edits(self):
        self.open_page()
        self.drag_item("Punkt 3", 20, 10)
        # Past the right edge: it stops there, as on the desktop.
        self.drag_item("Punkt 11", 200, 0)
        self.select("Spieler")
        ActionChains(self.browser).key_down(Keys.SHIFT).send_keys(Keys.ARROW_RIGHT).key_up(Keys.SHIFT).perform()
        self.keys(Keys.ARROW_UP)
        self.command("take-wall")
        wall = self.status().split(" (")[0]
        l, t, w, h = self.item(wall)["bounds"]
        # The bottom right handle, by (30, 5).
        self.drag(l + w, t + h, 30, 5)
        self.click(self.browser.find_element("xpath", "//span[@id='sections']/button[.='Krokodil']"))
        self.command("delete")
        # The player is in every level: Löschen says so and changes nothing.
        self.select("Spieler")
        self.command("delete")
        self.assertIn("Spieler gehört zu jedem Level", self.message())
        # The desktop's keys for undo and redo.
        self.ctrl("z")
        self.command("undo")
        self.ctrl("y")
        expected = desktop("move", "Punkt 3", 20, 10, "move", "Punkt 11", 200, 0,
                           "move", "Spieler", 7, 0, "move", "Spieler", 0, -1,
                           "take", "wall", wall, l, t, w + 30, h + 5,
                           "section", "Krokodil", "on", "delete", "Krokodil", "undo", "undo", "redo")
        self.assertEqual(expected, self.saved())

    def test_a_drag_shows_the_level_as_it_would_leave_it_and_is_one_edit_when_let_go(self):
        self.open_page()
        l, t, w, h = self.item("Wand 1")["bounds"]
        below = (l + w // 2, t + h + 40)
        self.assertFalse(self.lit(*below))
        self.drag_item("Wand 1", 0, 40 + h // 2, let_go=False)
        self.assertTrue(self.lit(*below))
        self.assertFalse(self.lit(l + w // 2, t + h // 2))
        undo = self.browser.find_element("css selector", '[data-command="undo"]')
        self.assertFalse(undo.is_enabled())
        self.let_go()
        self.assertTrue(undo.is_enabled())
        self.assertTrue(undo.text.startswith("Rückgängig: "), undo.text)

    def test_an_opened_file_keeps_its_bytes_and_a_reload_keeps_the_edits_until_saved(self):
        level = os.path.join(DATA, "lev10.kvl")
        with open(level, "rb") as f:
            data = f.read()
        for way in ("chooser", "drop"):
            with self.subTest(way):
                self.open_page()
                if way == "chooser":
                    self.choose_file("open-file", "lev10.kvl", data)
                else:
                    self.drop_file("lev10.kvl", data, "level")
                self.wait_for("the level to open", lambda: "lev10.kvl" in self.browser.title)
                self.drag_item("Punkt 1", 7, 7)
                edited = desktop("move", "Punkt 1", 7, 7, level=level)
                self.open_page(keep=True)
                self.assertIn("lev10.kvl*", self.browser.title)
                self.assertEqual(edited, self.saved())
                self.open_page(keep=True)
                self.assertEqual(desktop(), self.saved())

    def test_the_reachable_area_is_shaded_on_request(self):
        self.open_page()
        player = self.item("Spieler")["bounds"]
        wall = self.item("Wand 1")["bounds"]
        places = {"the player's start": (player[0] + 1, player[1] + 1),
                  "inside the wall": (wall[0] + wall[2] // 2, wall[1] + wall[3] // 2)}
        before = {name: self.pixel(*at) for name, at in places.items()}
        self.click(self.browser.find_element("id", "show-reach"))
        after = {name: self.pixel(*at) for name, at in places.items()}
        self.assertGreater(after["the player's start"][2], before["the player's start"][2])
        self.assertEqual(before["inside the wall"], after["inside the wall"])

    def test_a_test_game_opens_the_game_page_with_the_levels_link(self):
        self.open_page()
        self.drag_item("Punkt 2", 7, 0)
        self.command("link")
        link = self.wait_for("the link", lambda: self.browser.find_element("id", "link").get_attribute("value"))
        editor = self.browser.current_window_handle
        self.command("play")
        self.wait_for("the game's window", lambda: len(self.browser.window_handles) == 2)
        game = next(h for h in self.browser.window_handles if h != editor)
        self.browser.switch_to.window(game)
        try:
            self.assertEqual(link, self.browser.current_url)
            # The game page plays the level as it stands in the editor.
            opened = self.wait_for("the game on the link's level", lambda: self.js(
                "return window.Module && Module.page && !Module._kvl_busy() && Module.page.openedLevel"),
                timeout=30)
            played = bytes(self.js("return Array.from(Module.FS.readFile(arguments[0]))", opened))
            self.assertEqual(desktop("move", "Punkt 2", 7, 0), played)
            self.assertTrue(self.js("return Module._kvl_playing()"))
        finally:
            self.browser.close()
            self.browser.switch_to.window(editor)

    def test_a_link_opens_its_level_and_a_broken_one_says_why(self):
        self.open_page()
        self.drag_item("Punkt 5", 14, 21)
        self.command("link")
        link = self.wait_for("the link", lambda: self.browser.find_element("id", "link").get_attribute("value"))
        self.assertTrue(link.startswith(self.base + "index.html#level="), link)
        code = link.split("#level=")[1]
        self.open_page("#level=" + code)
        self.assertEqual("", self.browser.find_element("id", "message").text)
        self.assertEqual(desktop("move", "Punkt 5", 14, 21), self.saved())
        # Whatever the address carries that is no level: the game's words for it, and the template.
        altered = code[:30] + ("B" if code[30] == "A" else "A") + code[31:]
        for what, text, says in (
                ("cut", code[:-4], "beschädigt oder unvollständig"),
                ("altered", altered, "beschädigt oder unvollständig"),
                ("random", "1.Zq8rT0xWk3LmN5vB7yH2pF", "beschädigt oder unvollständig"),
                ("empty", "", "kein Level-Link"),
                ("newer", "2." + code[2:], "neueren Version"),
                ("huge", "1." + "A" * 80000, "zu lang")):
            with self.subTest(what):
                self.open_page("#level=" + text)
                message = self.browser.find_element("id", "message").text
                self.assertIn(says, message)
                self.assertEqual(desktop(), self.saved())

    def test_unsaved_changes_are_saved_kept_or_let_go_as_asked_before_another_level_comes(self):
        edited = desktop("move", "Punkt 1", 7, 7)
        linked = desktop("move", "Punkt 5", 14, 21)
        with tempfile.NamedTemporaryFile(suffix=".kvl") as level:
            level.write(linked)
            level.flush()
            link = subprocess.run([KVL, "link", level.name], check=True, stdout=subprocess.PIPE,
                                  text=True).stdout.strip()
        code = link.split("#level=")[1]
        # How another level comes: "Neu", or a link opened with the edits kept from a visit before.
        ways = {"new": (lambda: self.command("new"), desktop()),
                "link": (lambda: self.open_page("#level=" + code, keep=True), linked)}
        for way, (come, comes) in ways.items():
            for button in ("Abbrechen", "Verwerfen", "Speichern"):
                with self.subTest(way=way, button=button):
                    self.open_page()
                    self.drag_item("Punkt 1", 7, 7)
                    come()
                    if button == "Speichern":
                        self.assertEqual(edited, self.saved(
                            lambda: self.answer("Die Änderungen an neu.kvl speichern?", button)))
                    else:
                        self.answer("Die Änderungen an neu.kvl speichern?", button)
                    self.assertEqual(edited if button == "Abbrechen" else comes, self.saved())
        # A link that opens no level says why and takes nothing away.
        self.open_page()
        self.drag_item("Punkt 1", 7, 7)
        self.open_page("#level=" + code[:-4], keep=True)
        self.assertIn("beschädigt oder unvollständig", self.message())
        self.assertFalse(self.js("return document.getElementById('ask-save').open"))
        self.assertEqual(edited, self.saved())

    def test_solving_runs_beside_the_page_and_finds_what_kvl_solve_finds(self):
        with tempfile.TemporaryDirectory() as tmp:
            level, keys = os.path.join(tmp, "neu.kvl"), os.path.join(tmp, "neu.keys")
            with open(level, "wb") as f:
                f.write(desktop())
            subprocess.run([KVL, "solve", level, "-o", keys, "--quiet"], check=True,
                           stdout=subprocess.DEVNULL)
            with open(keys) as f:
                kvl_keys = [line for line in f.read().splitlines() if not line.startswith("#")]
        self.open_page()
        self.command("solve")
        # The page stays in hand while the worker searches.
        self.select("Spieler")
        self.assertTrue(self.message().startswith("Suche einen Weg"), self.message())
        level = self.screen_digest("level")
        self.wait_for("the search's win", lambda: self.message().startswith("Gewonnen"), timeout=120)
        link = self.browser.find_element("id", "keys")
        self.assertEqual("neu.keys", link.get_attribute("download"))
        page_keys = self.js("return fetch(arguments[0]).then(r => r.text())", link.get_attribute("href"))
        self.assertEqual(kvl_keys, page_keys.splitlines())

        # The keys play on the level until Esc stops them and the level shows as it is.
        self.assertIn("Die Lösung läuft", self.message())
        frame = self.screen_digest("level")
        self.wait_for("the next frames", lambda: self.screen_digest("level") not in (frame, level))
        self.browser.find_element("id", "level").send_keys(Keys.ESCAPE)
        self.assertEqual(level, self.screen_digest("level"))
        self.assertEqual("", self.message())

        # Stopped, it says nothing more.
        self.command("solve")
        self.command("stop-solving")
        self.assertEqual("", self.message())
        time.sleep(3)
        self.assertEqual("", self.message())

        # The level's link opened in the game page: the keys the page found win it there too.
        self.command("link")
        link = self.wait_for("the link", lambda: self.browser.find_element("id", "link").get_attribute("value"))
        self.browser.get(link)
        opened = self.wait_for("the game on the link's level", lambda: self.js(
            "return window.Module && Module.page && !Module._kvl_busy() && Module.page.openedLevel"),
            timeout=30)
        end = self.js("return Module.page.replay(arguments[0], arguments[1])", opened, page_keys)
        self.assertTrue(end.get("won"), end)

    def test_a_level_that_needs_another_order_of_dots_is_solved_as_kvl_solves_it(self):
        # Level 8 is won only by a later seed, whose detours come from the engine's random
        # numbers: the page must take them as the desktop does, or it searches another way.
        level = os.path.join(DATA, "lev8.kvl")
        with tempfile.TemporaryDirectory() as tmp:
            keys = os.path.join(tmp, "lev8.keys")
            subprocess.run([KVL, "solve", level, "-o", keys, "--quiet"], check=True,
                           stdout=subprocess.DEVNULL)
            with open(keys) as f:
                kvl_keys = [line for line in f.read().splitlines() if not line.startswith("#")]
        with open(level, "rb") as f:
            data = f.read()
        self.open_page()
        self.choose_file("open-file", "lev8.kvl", data)
        self.wait_for("the level to open", lambda: "lev8.kvl" in self.browser.title)
        self.command("solve")
        self.wait_for("the search's win", lambda: self.message().startswith("Gewonnen"), timeout=240)
        link = self.browser.find_element("id", "keys")
        page_keys = self.js("return fetch(arguments[0]).then(r => r.text())", link.get_attribute("href"))
        self.assertEqual(kvl_keys, page_keys.splitlines())
        self.browser.find_element("id", "level").send_keys(Keys.ESCAPE)

    def test_solving_refuses_a_level_with_a_dot_no_one_can_eat(self):
        self.open_page()
        self.dot_into_the_wall()
        self.select("Spieler")
        self.command("solve")
        self.assertIn("nie gegessen", self.message())
        self.assertTrue(self.status().startswith("Punkt 3 "), self.status())
        self.assertFalse(self.browser.find_element("css selector", '[data-command="stop-solving"]').is_displayed())


# name, window width and height in the page's pixels, pixel ratio, touch screen.
SIZES = [
    ("desktop 1366 x 768", 1366, 768, 1, False),
    ("desktop 1920 x 1080", 1920, 1080, 1, False),
    ("window 800 x 600", 800, 600, 1, False),
    ("phone upright", 412, 915, 2.625, True),
    ("phone on its side", 915, 412, 2.625, True),
    ("tablet upright", 768, 1024, 2, True),
]

# The page's parts a maker sees: each button, the level, the list of problems.
PARTS = """
    const rect = (e) => { const r = e.getBoundingClientRect(); return [r.left, r.top, r.right, r.bottom]; };
    const shown = (e) => e.getClientRects().length > 0;
    return Array.from(document.querySelectorAll("nav button, nav label, #walls-left, #level, aside"))
      .filter(shown).map((e) => [e.id || e.textContent, rect(e)]);"""


class EditorSizes(EditorCase):
    """The page at a table of window sizes, under a mouse or a finger."""

    def tearDown(self):
        self.end_emulation()

    def test_nothing_overlaps_nothing_leaves_the_width_and_a_drag_lands_where_it_is_let_go(self):
        for name, width, height, ratio, touch in SIZES:
            with self.subTest(name):
                self.emulate(width, height, ratio, touch)
                self.open_page()
                parts = self.js(PARTS)
                for i, (a, ra) in enumerate(parts):
                    self.assertTrue(ra[0] >= 0 and ra[2] <= width + 0.5, "%s leaves the width: %s" % (a, ra))
                    if a == "level":
                        self.assertLessEqual(ra[3], height + 0.5, "the level leaves the window")
                    for b, rb in parts[i + 1:]:
                        self.assertFalse(overlap(ra, rb), "%s overlaps %s" % (a, b))
                self.drag_item("Punkt 3", 21, 14, touch=touch)
                self.assertEqual(desktop("move", "Punkt 3", 21, 14), self.saved())


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
