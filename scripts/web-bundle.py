#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Puts the page together for serving: scripts/web-bundle.py PAGE GAME OUT.

PAGE holds the page's sources (index.html, its style sheet and its scripts, one file per
concern), GAME the compiled game's script. OUT receives index.html with the style sheet folded
in and one script, bundle.js, in place of all the scripts it names, in their order. A first visit
then fetches the page, one script, the game's WebAssembly and the typefaces, all at once, rather
than waiting for eight more files before the game can even begin to load.

The page's own scripts keep their scope and their strict mode, each wrapped in a function of its
own; the compiled game's script goes in as it is, its names global as the page expects."""
import html.parser
import os
import sys

BUNDLE = "bundle.js"


class References(html.parser.HTMLParser):
    """Where the page links its style sheet and scripts: (start, end, kind, file) in its text."""

    def __init__(self, text):
        super().__init__(convert_charrefs=True)
        self.line_starts = [0]
        for line in text.splitlines(keepends=True):
            self.line_starts.append(self.line_starts[-1] + len(line))
        self.found = []
        self.pending = None
        self.feed(text)
        self.close()

    def position(self):
        line, column = self.getpos()
        return self.line_starts[line - 1] + column

    def handle_starttag(self, tag, attrs):
        attrs = dict(attrs)
        start = self.position()
        end = start + len(self.get_starttag_text())
        if tag == "link" and attrs.get("rel") == "stylesheet":
            self.found.append((start, end, "style", attrs["href"]))
        elif tag == "script" and attrs.get("src"):
            self.pending = (start, attrs["src"])

    def handle_endtag(self, tag):
        if tag == "script" and self.pending:
            start, src = self.pending
            self.pending = None
            self.found.append((start, self.position() + len("</script>"), "script", src))


def read(path):
    with open(path, encoding="utf-8") as f:
        return f.read()


def main():
    if len(sys.argv) != 4:
        sys.exit("usage: web-bundle.py PAGE GAME OUT")
    page, game, out = sys.argv[1:]
    text = read(os.path.join(page, "index.html"))
    found = References(text).found
    scripts = [(start, end, name) for start, end, kind, name in found if kind == "script"]
    bundle = []
    for _, _, name in scripts:
        own = os.path.join(page, name)
        if os.path.exists(own):
            bundle.append(f"// {name}\n(function () {{\n{read(own)}}})();\n")
        else:
            bundle.append(f"// {name}\n{read(os.path.join(game, name))}\n")
    # From the end, so the positions before each change stay valid; all the scripts go where the
    # first one stood.
    for start, end, name in reversed(scripts):
        tag = f'<script src="{BUNDLE}"></script>' if start == scripts[0][0] else ""
        text = text[:start] + tag + text[end:].lstrip("\n" if not tag else "")
    for start, end, kind, name in reversed(References(text).found):
        if kind != "style":
            continue
        body = read(os.path.join(page, name))
        if "</style" in body.lower():
            sys.exit(f"{name} holds '</style': it cannot be folded into the page")
        text = text[:start] + f"<style>\n{body}</style>" + text[end:]
    os.makedirs(out, exist_ok=True)
    with open(os.path.join(out, "index.html"), "w", encoding="utf-8") as f:
        f.write(text)
    with open(os.path.join(out, BUNDLE), "w", encoding="utf-8") as f:
        f.write("".join(bundle))


if __name__ == "__main__":
    main()
