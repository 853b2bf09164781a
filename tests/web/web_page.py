# SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""What the browser's tests share: the page's folder served on 127.0.0.1 and a headless Chromium."""
import functools
import http.server
import os
import shutil
import subprocess
import tempfile
import threading
import time
import unittest

from selenium import webdriver
from selenium.webdriver.chrome.options import Options
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.action_chains import ActionChains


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


# Keeps a copy of the first picture put on the page's screen as `window.firstPicture`: the game
# puts its pictures straight from its memory, which its next frames overwrite. Runs in every page
# before the page's own scripts.
FIRST_PICTURE_PROBE = """
(function () {
  const put = CanvasRenderingContext2D.prototype.putImageData;
  CanvasRenderingContext2D.prototype.putImageData = function (image) {
    if (this.canvas.id === "screen" && !window.firstPicture) {
      window.firstPicture = new ImageData(new Uint8ClampedArray(image.data), image.width, image.height);
    }
    return put.apply(this, arguments);
  };
})();
"""


def overlap(a, b):
    """Whether two rectangles (left, top, right, bottom) share more than an edge."""
    return a[0] < b[2] - 0.5 and b[0] < a[2] - 0.5 and a[1] < b[3] - 0.5 and b[1] < a[3] - 0.5


class PageTestCase(unittest.TestCase):
    """The page's folder (the class's `folder`) served and one headless Chromium, for the class."""
    folder = None

    @classmethod
    def setUpClass(cls):
        cls.server, cls.base = serve(cls.folder)
        cls.browser = chromium()
        cls.browser.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument",
                                    {"source": FIRST_PICTURE_PROBE})

        # The files the tests give the page: a chooser reads its file after the test moved on.
        cls.given = tempfile.mkdtemp(prefix="korvalo-given-")

    @classmethod
    def tearDownClass(cls):
        cls.browser.quit()
        cls.server.shutdown()
        shutil.rmtree(cls.given, ignore_errors=True)

    def emulate(self, width, height, ratio, touch):
        """The page in a window of this size in its pixels, at this pixel ratio, with or without a
        touch screen."""
        self.browser.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
            "width": width, "height": height, "deviceScaleFactor": ratio, "mobile": touch,
            "screenWidth": width, "screenHeight": height})
        self.browser.execute_cdp_cmd("Emulation.setTouchEmulationEnabled",
                                     {"enabled": touch, "maxTouchPoints": 5 if touch else 1})

    def end_emulation(self):
        self.browser.execute_cdp_cmd("Emulation.clearDeviceMetricsOverride", {})
        self.browser.execute_cdp_cmd("Emulation.setTouchEmulationEnabled", {"enabled": False})

    def choose_file(self, input_id, name, data):
        """Gives a file with this name and these bytes to one of the page's file choosers, as
        the player picks it in the browser's file dialog."""
        path = os.path.join(tempfile.mkdtemp(dir=self.given), name)
        with open(path, "wb") as f:
            f.write(data)
        self.browser.find_element("id", input_id).send_keys(path)

    def drop_file(self, name, data, target="screen"):
        """Drops a file with this name and these bytes onto the page's picture (the element with
        the id `target`)."""
        self.browser.execute_script(DROP_FILE, name, list(data), target)

    def screen_digest(self, canvas="screen"):
        """A digest of the picture on the page's screen (or another canvas), to tell two pictures
        apart."""
        return self.js("""
            const c = document.getElementById(arguments[0]);
            const d = c.getContext("2d").getImageData(0, 0, c.width, c.height).data;
            let h = 0x811c9dc5;
            for (let i = 0; i < d.length; ++i) h = Math.imul(h ^ d[i], 0x01000193) >>> 0;
            return h;""", canvas)

    def lit_pixels(self, left, top, width, height):
        """How many pixels of an area of the page's screen are not black."""
        return self.js("""
            const d = document.getElementById("screen").getContext("2d")
                .getImageData(arguments[0], arguments[1], arguments[2], arguments[3]).data;
            let n = 0;
            for (let i = 0; i < d.length; i += 4) if (d[i] || d[i + 1] || d[i + 2]) ++n;
            return n;""", left, top, width, height)

    def settled_digest(self, still=0.5, timeout=10):
        """The screen's digest once the game is idle and its picture stands still for `still` s."""
        end = time.monotonic() + timeout
        last = None
        while True:
            digest = None if self.js("return Module._kvl_busy()") else self.screen_digest()
            if digest is not None and digest == last:
                return digest
            if time.monotonic() > end:
                self.fail("the picture did not settle in %g s" % timeout)
            last = digest
            time.sleep(still)

    def wait_for(self, what, probe, timeout=10):
        """Polls `probe` until it gives something true, and gives that; fails after `timeout`."""
        end = time.monotonic() + timeout
        while True:
            value = probe()
            if value:
                return value
            if time.monotonic() > end:
                self.fail("waited %g s for %s" % (timeout, what))
            time.sleep(0.05)

    def js(self, script, *args):
        return self.browser.execute_script(script, *args)

    def keys(self, *keys):
        """Real key presses to whatever has the focus."""
        ActionChains(self.browser).send_keys(*keys).perform()

    def click(self, element):
        """A real mouse click (pointer and mouse events) on an element."""
        ActionChains(self.browser).move_to_element(element).click().perform()

    def top_box(self):
        """The box on top: its caption, text, buttons, the focused control and the edit's text
        and selection; None when no box is open."""
        return self.js("""
            const open = document.querySelectorAll("dialog.box[open]");
            if (!open.length) return null;
            const box = open[open.length - 1];
            const edit = box.querySelector("input");
            const focus = document.activeElement;
            return {caption: box.querySelector(".title").textContent,
                    text: box.querySelector(".text, .prompt").firstChild.textContent,
                    buttons: Array.from(box.querySelectorAll(".buttons button"), b => b.textContent),
                    focused: focus === edit ? "edit" : focus.textContent,
                    open: open.length,
                    edit: edit ? [edit.value, edit.selectionStart, edit.selectionEnd] : null};""")

    def wait_for_box(self, caption):
        return self.wait_for("a box captioned %r" % caption,
                             lambda: (lambda b: b if b and b["caption"] == caption else None)(self.top_box()))

    def wait_for_no_box(self):
        self.wait_for("every box to close", lambda: self.top_box() is None)

    def answer_boxes(self, yes=True, name="incognito"):
        """The game's boxes from now on answered through their own buttons as soon as they open,
        and listed in korvaloBoxes: "message: TEXT" (also an error box), "question: TEXT" answered
        "Ja" or "Nein" as `yes` says, "input: PROMPT" answered with `name`."""
        self.js(ANSWER_BOXES, yes, name)

    def menu_button(self, caption):
        return self.browser.find_element(
            "xpath", "//nav[@id='menubar']/button[normalize-space(.)='%s']" % caption)

    def open_menu(self, caption):
        self.click(self.menu_button(caption))
        return self.wait_for("the menu %r to open" % caption,
                             lambda: self.browser.find_elements("css selector", "ul.menu"))

    def menu_rows(self, level=0):
        """The entries of an open menu: caption (None for a separator), check mark, note, bold, hidden."""
        return self.js("""
            const list = document.querySelectorAll("ul.menu")[arguments[0]];
            return Array.from(list.children, row => row.classList.contains("separator")
                ? [null, "", "", false, row.hidden]
                : [row.querySelector(".label").textContent, row.querySelector(".mark").textContent,
                   row.querySelector(".note").textContent,
                   row.querySelector(".label").classList.contains("bold"), row.hidden]);""", level)

    def choose(self, top, *path):
        """Chooses a menu item with the mouse, through its submenus."""
        self.open_menu(top)
        for level, caption in enumerate(path):
            row = self.wait_for("the entry %r" % caption, lambda: self.js("""
                const list = document.querySelectorAll("ul.menu")[arguments[0]];
                return list && Array.from(list.children).find(
                    row => row.querySelector(".label") && row.querySelector(".label").textContent === arguments[1]);""",
                level, caption))
            self.click(row)
        self.wait_for("the menus to close", lambda: not self.browser.find_elements("css selector", "ul.menu"))


# A file dragged from the desktop and dropped onto the picture.
DROP_FILE = """
    const file = new File([new Uint8Array(arguments[1])], arguments[0]);
    const data = new DataTransfer();
    data.items.add(file);
    const screen = document.getElementById(arguments[2]);
    for (const kind of ["dragover", "drop"]) {
      screen.dispatchEvent(new DragEvent(kind, {dataTransfer: data, bubbles: true, cancelable: true}));
    }"""


# The page's own box dialogs (web/boxes.js) watched and answered with their buttons.
ANSWER_BOXES = """
    window.korvaloBoxes = [];
    const yes = arguments[0], name = arguments[1];
    if (window.korvaloAnswers) korvaloAnswers.disconnect();
    function answer(box) {
      if (box.dataset.answered) return;
      const text = box.querySelector(".text, .prompt");
      const buttons = Array.from(box.querySelectorAll(".buttons button"));
      if (!text || !buttons.length) return;
      box.dataset.answered = "yes";
      const press = (label) => buttons.find((b) => b.textContent === label).click();
      const edit = box.querySelector("input");
      if (edit) {
        korvaloBoxes.push("input: " + text.firstChild.textContent);
        edit.value = name;
        press("OK");
      } else if (buttons.some((b) => b.textContent === "Ja")) {
        korvaloBoxes.push("question: " + text.textContent);
        press(yes ? "Ja" : "Nein");
      } else {
        korvaloBoxes.push("message: " + text.textContent);
        press("OK");
      }
    }
    const look = () => document.querySelectorAll("dialog.box[open]").forEach(answer);
    window.korvaloAnswers = new MutationObserver(look);
    korvaloAnswers.observe(document.body, {childList: true, subtree: true, attributes: true,
                                           attributeFilter: ["open"]});
    look();
"""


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


def level_bytes(data_dir, name, changes=None):
    """A shipped level, with some of its lines (counted from 0) replaced."""
    with open(os.path.join(data_dir, name), "rb") as f:
        lines = f.read().splitlines(keepends=True)
    for number, value in (changes or {}).items():
        ending = lines[number][len(lines[number].rstrip(b"\r\n")):]
        lines[number] = value + ending
    return b"".join(lines)


def trap_level(data_dir):
    """Level 1 with its trap on the smiley's start: four ticks take the four lives."""
    with open(os.path.join(data_dir, "lev1.kvl"), "rb") as f:
        lines = f.read().splitlines()
    return level_bytes(data_dir, "lev1.kvl", {98: lines[96].strip(), 99: lines[97].strip()})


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
