#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The page's modules put together into one script (scripts/web-bundle.py): the bundle runs in
node as the modules would run one by one, and a module the bundle would change the meaning of
fails the build.

Usage: tests/web/bundle_test.py"""
import importlib.machinery
import os
import subprocess
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
# The bundler is a script without the ending of a module: loaded by its path.
web_bundle = importlib.machinery.SourceFileLoader(
    "web_bundle", os.path.join(HERE, "..", "..", "scripts", "web-bundle.py")).load_module()


def bundle(modules, entry="main.js"):
    """The bundle of `modules` (name: text) from `entry` on; the last file, as the compiled
    game's folder, holds none of them."""
    with tempfile.TemporaryDirectory() as page, tempfile.TemporaryDirectory() as game:
        for name, text in modules.items():
            with open(os.path.join(page, name), "w", encoding="utf-8") as f:
                f.write(text)
        return web_bundle.bundle_modules(page, game, [entry])


class Bundle(unittest.TestCase):
    def test_modules_run_each_once_after_what_they_import(self):
        # Two modules import a third (the log shows it runs once, first); names come in under
        # their own and other names, and as a default.
        modules = {
            "log.js": 'export const order = [];\norder.push("log");\n',
            "left.js": 'import {order} from "./log.js";\norder.push("left");\n'
                       'export function twice(n) { return 2 * n; }\n',
            "right.js": 'import {order as seen} from "./log.js";\nseen.push("right");\n'
                        'const made = {name: "right"};\nexport default made;\n',
            "main.js": 'import "./left.js";\nimport right from "./right.js";\n'
                       'import {twice} from "./left.js";\nimport {order} from "./log.js";\n'
                       'order.push("main");\n'
                       'console.log(JSON.stringify([order, twice(21), right.name]));\n',
        }
        with tempfile.TemporaryDirectory() as folder:
            path = os.path.join(folder, "bundle.mjs")
            with open(path, "w", encoding="utf-8") as f:
                f.write(bundle(modules))
            ran = subprocess.run(["node", path], capture_output=True, text=True, check=True)
        self.assertEqual(ran.stdout.strip(), '[["log","left","right","main"],42,"right"]')

    def test_what_would_change_a_module_fails_the_build(self):
        cases = [
            ("a cycle", {"main.js": 'import {b} from "./b.js";\nexport const a = 1;\n',
                         "b.js": 'import {a} from "./main.js";\nexport const b = 2;\n'},
             "a cycle of imports: main.js -> b.js -> main.js"),
            ("a name not exported", {"main.js": 'import {c} from "./b.js";\n',
                                     "b.js": "export const b = 2;\n"},
             "main.js: b.js exports no c"),
            ("no default", {"main.js": 'import b from "./b.js";\n',
                            "b.js": "export const b = 2;\n"},
             "main.js: b.js has no default export"),
            # A list or a `let` would be a live binding, which the bundle's copy of it is not.
            ("an export list", {"main.js": "const a = 1;\nexport {a};\n"},
             "main.js: the bundle does not understand 'export {a};'"),
            ("a changing export", {"main.js": "export let a = 1;\n"},
             "main.js: the bundle does not understand 'export let a = 1;'"),
            ("an import from elsewhere", {"main.js": 'import {a} from "/lib/a.js";\n'},
             "main.js: the bundle does not understand 'import {a} from \"/lib/a.js\";'"),
        ]
        for what, modules, message in cases:
            with self.subTest(what):
                with self.assertRaises(SystemExit) as failed:
                    bundle(modules)
                self.assertEqual(str(failed.exception.code), message)


if __name__ == "__main__":
    unittest.main(verbosity=2)
