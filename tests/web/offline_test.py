#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The page kept for playing offline and for a phone's home screen, in a real headless Chromium.

    offline_test.py WEB_FOLDER KVL DATA_DIR

After one visit the page starts and plays with its server stopped, at any of its addresses; a new
version is taken only whole, while the old one keeps playing; the manifest and its icons are what
Chromium wants for an installed app, and loading the page asks for no file that is not there.
The server here forbids the browser's HTTP cache, so whatever starts without it came from the
page's service worker.
"""
import functools
import http.server
import json
import os
import shutil
import struct
import subprocess
import sys
import tempfile
import threading
import unittest
import urllib.parse

from selenium.webdriver.common.keys import Keys

from page_test import PageCase
from web_page import (FIRST_PICTURE_PROBE, QuietHandler, chromium, desktop_first_frame,
                      differences_outside_labels)

WEB, KVL, DATA = sys.argv[1:4] if len(sys.argv) >= 4 else (None, None, None)
BUNDLER = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts",
                       "web-bundle.py")


class Unstored(QuietHandler):
    """Answers with the HTTP cache switched off, and notes each answer (path, status)."""

    def end_headers(self):
        self.send_header("Cache-Control", "no-store")
        super().end_headers()

    def log_request(self, code="-", size="-"):
        self.server.answers.append((self.path, int(code)))


class Server:
    """A folder served on a free port of 127.0.0.1 until `stop`, which closes the port too."""

    def __init__(self, folder):
        self.http = http.server.ThreadingHTTPServer(("127.0.0.1", 0),
                                                    functools.partial(Unstored, directory=folder))
        self.http.answers = []
        threading.Thread(target=self.http.serve_forever, daemon=True).start()
        self.base = "http://127.0.0.1:%d/" % self.http.server_address[1]

    def stop(self):
        self.http.shutdown()
        self.http.server_close()


def published_under(root, name):
    """The page's folder as `name` in `root`: a page published below the server's root."""
    os.makedirs(os.path.dirname(os.path.join(root, name)), exist_ok=True)
    os.symlink(os.path.abspath(WEB), os.path.join(root, name))
    return name + "/"


def png_size(path):
    """Width and height from a PNG's header."""
    with open(path, "rb") as f:
        head = f.read(24)
    if head[:8] != b"\x89PNG\r\n\x1a\n" or head[12:16] != b"IHDR":
        return None
    return struct.unpack(">II", head[16:24])


def publish_worker(folder):
    """The build's own step that writes the folder's files and their version into its worker."""
    subprocess.run([sys.executable, BUNDLER, "--worker", folder], check=True)


class KeptPage(PageCase):
    """A fresh browser (and so no worker of an earlier class) for the class; a server per test."""

    @classmethod
    def setUpClass(cls):
        cls.browser = chromium()
        cls.browser.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument",
                                    {"source": FIRST_PICTURE_PROBE})

    @classmethod
    def tearDownClass(cls):
        cls.browser.quit()

    def serve(self, folder, below=""):
        server = Server(folder)
        self.addCleanup(server.stop)
        self.base = server.base + below
        return server

    def visit(self, query):
        """Opens the page and waits until its worker holds it (and so every file of its version)."""
        self.open(query)
        self.wait_for("the worker to take the page",
                      lambda: self.js("return !!navigator.serviceWorker.controller"), 30)

    def plays(self):
        """The smiley steps on a key, as a player would see."""
        before = self.wait_for("the smiley", self.smiley_at)
        self.keys(Keys.ARROW_RIGHT)
        self.wait_for("the smiley to step",
                      lambda: (self.smiley_at() or before)[0] - before[0] > 6, 3)

    def runs_on(self):
        """The open page's game still paints."""
        frames = self.js("return Module.page.frames")
        self.wait_for("another frame", lambda: self.js("return Module.page.frames") > frames, 3)

    def kept(self):
        return sorted(self.browser.execute_async_script(
            "caches.keys().then(arguments[arguments.length - 1])"))


class Offline(KeptPage):
    def test_after_one_visit_the_page_starts_and_plays_without_its_server(self):
        with tempfile.TemporaryDirectory() as root:
            # Below the server's root, as most pages are published.
            server = self.serve(root, published_under(root, "spiele/korvalo"))
            self.visit("?T=lev1.kvl")
            server.stop()
            for address in ("index.html?T=lev1.kvl", "", "index.html?T=lev3.kvl"):
                with self.subTest(address=address or "the folder"):
                    self.browser.get(self.base + address)
                    self.wait_for("the page to start", lambda: self.js(
                        "return !!(window.Module && Module.page && Module.page.ready && Module.page.frames > 0)"), 20)
                    self.assertTrue(self.js("return Module.page.facesLoaded"), "the labels' typefaces")
                    if address.endswith("lev1.kvl"):
                        page = self.page_pixels("firstPicture")
                        desktop = desktop_first_frame(KVL, os.path.join(DATA, "lev1.kvl"))
                        self.assertEqual(differences_outside_labels(page, desktop)[:10], [])
                    if "T=" in address:
                        self.plays()
            # The level editor's page, kept by the same worker though it was never opened, and a
            # level link, which needs no server at all.
            with self.subTest(address="editor.html"):
                self.browser.get(self.base + "editor.html")
                self.wait_for("the editor to start", lambda: self.js(
                    "return document.body.dataset.ready === 'yes' && "
                    "window.korvaloEditor.items().length > 0"), 20)
            with self.subTest(address="a level's link"):
                link = subprocess.run([KVL, "link", os.path.join(DATA, "lev4.kvl"), "--page",
                                       self.base + "index.html"], check=True,
                                      stdout=subprocess.PIPE).stdout.decode().strip()
                self.browser.get(link)
                self.wait_for("the link's level", lambda: self.js(
                    "return !!(window.Module && Module.page && Module.page.openedLevel && "
                    "Module.page.frames > 0)"), 20)


def next_version(folder):
    """A new version of the page in `folder`: its index.html changed, the worker written anew."""
    path = os.path.join(folder, "index.html")
    with open(path, encoding="utf-8") as f:
        text = f.read()
    with open(path, "w", encoding="utf-8") as f:
        f.write(text.replace("<head>", '<head>\n<meta name="published" content="next">', 1))
    publish_worker(folder)


class Update(KeptPage):
    # Has the browser fetch the worker again and waits for the new one to end its install:
    # "activated" when it took over, "redundant" when its install failed.
    UPDATE = """
        const done = arguments[arguments.length - 1];
        setTimeout(() => done("no new worker"), 30000);
        navigator.serviceWorker.getRegistration().then((registration) => {
          registration.addEventListener("updatefound", () => {
            const worker = registration.installing;
            const settled = () =>
              ["activated", "redundant"].includes(worker.state) && done(worker.state);
            if (!settled()) worker.addEventListener("statechange", settled);
          });
          return registration.update();
        }).catch((reason) => done("update: " + reason));"""
    # Has the browser look for a new worker; gives the caches kept meanwhile.
    ASK = """
        const done = arguments[arguments.length - 1];
        navigator.serviceWorker.getRegistration().then((registration) => registration.update())
          .catch(() => null).then(() => caches.keys()).then(done);"""

    def published(self):
        return self.js("return !!document.querySelector('meta[name=published]')")

    def test_a_new_version_is_taken_whole_while_the_old_one_plays_on(self):
        with tempfile.TemporaryDirectory() as root:
            served, staged = os.path.join(root, "web"), os.path.join(root, "next")
            shutil.copytree(WEB, served)
            shutil.copytree(WEB, staged)
            next_version(staged)
            server = self.serve(served)
            self.visit("?T=lev1.kvl")
            old = self.kept()
            self.js("window.notReloaded = true")

            # Half published: the new worker is on the server, the page it lists not yet.
            shutil.copy(os.path.join(staged, "sw.js"), served)
            self.assertEqual(self.browser.execute_async_script(self.UPDATE), "redundant")
            self.assertEqual(self.kept(), old)
            self.runs_on()
            self.open("?T=lev1.kvl")
            self.assertFalse(self.published())
            self.plays()

            # The publish complete: the new version is taken, the old one's cache goes, the open
            # page is left as it is. The reload above may have begun an update of its own, so the
            # browser is asked until the new version alone is kept.
            shutil.copy(os.path.join(staged, "index.html"), served)
            self.js("window.notReloaded = true")
            alone = lambda kept: len(kept) == 1 and kept != old
            self.wait_for("the new version alone",
                          lambda: alone(self.browser.execute_async_script(self.ASK)), 30)
            self.assertTrue(self.js("return window.notReloaded === true"))
            self.runs_on()

            server.stop()
            self.open("?T=lev1.kvl")
            self.assertTrue(self.published())
            self.plays()

    def test_the_version_changes_with_any_file_and_only_then(self):
        with tempfile.TemporaryDirectory() as root:
            def worker():
                with open(os.path.join(root, "sw.js"), "rb") as f:
                    return f.read()
            shutil.copytree(WEB, root, dirs_exist_ok=True)
            built = worker()
            publish_worker(root)
            self.assertEqual(worker(), built, "the same files, the same worker")
            for name in ("korvalo2.wasm", "fonts/LiberationSans-Bold.woff2",
                         "icons/korvalo2-192.png"):
                with self.subTest(name=name):
                    with open(os.path.join(root, name), "ab") as f:
                        f.write(b"\0")
                    before = worker()
                    publish_worker(root)
                    self.assertNotEqual(worker(), before)


class HomeScreen(KeptPage):
    def test_the_manifest_and_icons_are_installable_and_no_file_is_missing(self):
        with tempfile.TemporaryDirectory() as root:
            server = self.serve(root, published_under(root, "korvalo"))
            self.browser.get_log("browser")  # what the browser said before, left out
            self.visit("")
            self.assertEqual([entry["message"] for entry in self.browser.get_log("browser")
                              if entry["level"] == "SEVERE"], [])
            self.assertEqual([answer for answer in server.http.answers if answer[1] >= 400], [])

            app = self.browser.execute_cdp_cmd("Page.getAppManifest", {})
            self.assertEqual(app["errors"], [])
            self.assertEqual(self.browser.execute_cdp_cmd("Page.getInstallabilityErrors", {}),
                             {"installabilityErrors": []})
            manifest = json.loads(app["data"])
            self.assertEqual((manifest["name"], manifest["lang"]), ("Korvalo 2", "de"))
            self.assertIn(manifest["display"], ("standalone", "fullscreen"))
            for key in ("start_url", "scope"):
                self.assertEqual(urllib.parse.urljoin(app["url"], manifest[key]), self.base, key)

            icons = [(icon["src"], icon["sizes"]) for icon in manifest["icons"]]
            icons += self.js("""return Array.from(document.querySelectorAll(
                'link[rel=icon], link[rel=apple-touch-icon]'), (link) => [
                link.getAttribute('href'), link.getAttribute('sizes')])""")
            for src, sizes in icons:
                with self.subTest(icon=src):
                    width, height = map(int, sizes.split("x"))
                    self.assertEqual(png_size(os.path.join(WEB, src)), (width, height))
            self.assertLessEqual({"192x192", "512x512"}, {sizes for _, sizes in icons})


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
