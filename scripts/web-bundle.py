#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Puts the page together for serving: scripts/web-bundle.py PAGE GAME OUT.

PAGE holds the page's sources (index.html, its style sheet and its scripts, ES modules of one
concern each), GAME the compiled game's script, an ES module too. OUT receives index.html with the
style sheet folded in and one module script, bundle.js, in place of the module the page names and
all that it imports. A first visit then fetches the page, one script, the game's WebAssembly and
the typefaces, all at once, rather than waiting for a dozen more files, found one import after
another, before the game can even begin to load.

Each module keeps its own scope, wrapped in a function that gives its exports; the modules come
in the order of their imports, each after those it imports, each once. A module written so that
this changes what it means (an import it does not name, a cycle of imports, an export other than
of a declaration or `export default NAME;`) fails the build here, rather than the page at a
player's.

Beside them OUT gets the web app manifest the page links, the icons it and the manifest name
(made from the application's own icons), and last the service worker that keeps the page for
playing offline, with the list of every file then in OUT written into it. So OUT must already
hold the game's WebAssembly and the typefaces when this runs.

    scripts/web-bundle.py --worker OUT

writes that list again, after a file of OUT changed: the worker's bytes then change with the
files, which is how a browser learns that a new version of the page is published."""
import base64
import hashlib
import html.parser
import json
import os
import re
import struct
import sys
import zlib

BUNDLE = "bundle.js"
# The service worker (web/offline.js registers it by this name). It stays a file of its own: a
# browser fetches it alone, to compare its bytes, and runs it apart from the page.
WORKER = "sw.js"
ICON_SOURCE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "packaging", "icons",
                           "hicolor")
# The page's icons, from the application's own: the sizes drawn there taken as they are, the larger
# ones browsers ask for enlarged from its 32-pixel picture by whole multiples, which keeps its
# pixels as sharp as in the game. They are made here rather than by an image tool: the same
# picture then gives the same bytes on every machine, so a rebuild of an unchanged page keeps the
# worker's version, and the players' browsers fetch nothing again.
# (file, size, size of the picture in it, black ground): a home-screen icon has no transparency,
# so the picture lies on the game's black; the maskable one is cut to the phone's shape of icons,
# and the circle that every such shape leaves (its radius 0.4 of the width) holds the whole
# picture, frame and all, at ten times its 32 pixels.
ICONS = [
    ("icons/korvalo2-16.png", 16, 16, False),
    ("icons/korvalo2-32.png", 32, 32, False),
    ("icons/korvalo2-48.png", 48, 48, False),
    ("icons/korvalo2-128.png", 128, 128, False),
    ("icons/korvalo2-180.png", 180, 160, True),
    ("icons/korvalo2-192.png", 192, 192, False),
    ("icons/korvalo2-512.png", 512, 512, False),
    ("icons/korvalo2-maskable-512.png", 512, 320, True),
]
PNG_SIGNATURE = b"\x89PNG\r\n\x1a\n"


class References(html.parser.HTMLParser):
    """Where the page links its style sheet, scripts, manifest and icons: (start, end, kind, file)
    in its text."""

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
        elif tag == "link" and attrs.get("rel") == "manifest":
            self.found.append((start, end, "manifest", attrs["href"]))
        elif tag == "link" and attrs.get("rel") in ("icon", "apple-touch-icon"):
            self.found.append((start, end, "icon", attrs["href"]))
        elif tag == "script" and attrs.get("src"):
            if attrs.get("type") != "module":
                sys.exit(f"{attrs['src']}: the page's scripts are ES modules (type=\"module\")")
            self.pending = (start, attrs["src"])

    def handle_endtag(self, tag):
        if tag == "script" and self.pending:
            start, src = self.pending
            self.pending = None
            self.found.append((start, self.position() + len("</script>"), "script", src))


def read(path):
    with open(path, encoding="utf-8") as f:
        return f.read()


def write(path, data):
    """Writes bytes, or text as UTF-8, making the folders on the way."""
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(data if isinstance(data, bytes) else data.encode("utf-8"))


# The forms of import and export the bundle understands, each at the start of a line:
# `import NAME from "./file.js";`, `import {a, b as c} from "./file.js";`, `import "./file.js";`,
# `export` before a function, class or const, and `export default NAME;`.
IMPORT = re.compile(r'^import\s+(?:(\w+)\s+from\s+|\{([^}]*)\}\s+from\s+)?"\./([\w.-]+\.js)";[ \t]*\n',
                    re.M)
EXPORT = re.compile(r"^export\s+(?=(?:async\s+)?(?:function\*?|class|const)\s+([\w$]+))", re.M)
EXPORT_DEFAULT = re.compile(r"^export\s+default\s+([\w$]+);[ \t]*$", re.M)
LEFT_OVER = re.compile(r"^[ \t]*(?:import|export)\b(?!\s*\()", re.M)


def read_module(page, game, name):
    """A module's text, from the page's sources or else the compiled game's."""
    own = os.path.join(page, name)
    return read(own if os.path.exists(own) else os.path.join(game, name))


def bundle_modules(page, game, entries):
    """The modules from `entries` on, each after those it imports, as one module's text."""
    done, order, parsed = set(), [], {}

    def visit(name, chain):
        if name in done:
            return
        if name in chain:
            sys.exit("a cycle of imports: " + " -> ".join(chain[chain.index(name):] + [name]))
        text = read_module(page, game, name)
        imports = [(m.group(1), m.group(2), m.group(3)) for m in IMPORT.finditer(text)]
        parsed[name] = (text, imports)
        for _, _, wanted in imports:
            visit(wanted, chain + [name])
        done.add(name)
        order.append(name)

    for entry in entries:
        visit(entry, [])
    exports = {}
    parts = []
    for name in order:
        text, imports = parsed[name]
        names = [m.group(1) for m in EXPORT.finditer(text)]
        default = EXPORT_DEFAULT.search(text)

        def bind(match):
            default_name, listed, wanted = match.groups()
            if default_name:
                if "default" not in exports[wanted]:
                    sys.exit(f"{name}: {wanted} has no default export")
                return f"const {default_name} = {module_variable(wanted)}.default;\n"
            if listed is None:
                return ""
            pairs = []
            for item in filter(None, (i.strip() for i in listed.split(","))):
                own, _, local = (part.strip() for part in item.partition(" as "))
                if own not in exports[wanted]:
                    sys.exit(f"{name}: {wanted} exports no {own}")
                pairs.append(f"{own}: {local}" if local else own)
            return f"const {{{', '.join(pairs)}}} = {module_variable(wanted)};\n"

        body = IMPORT.sub(bind, text)
        body = EXPORT.sub("", body)
        body = EXPORT_DEFAULT.sub("", body)
        stray = LEFT_OVER.search(body)
        if stray:
            line = body[stray.start():body.find("\n", stray.start())]
            sys.exit(f"{name}: the bundle does not understand {line.strip()!r}")
        given = [f"{n}: {n}" for n in names]
        exports[name] = set(names)
        if default:
            given.append(f"default: {default.group(1)}")
            exports[name].add("default")
        parts.append(f"// {name}\nconst {module_variable(name)} = (function () {{\n{body}\n"
                     f"return {{{', '.join(given)}}};\n}})();\n")
    return "".join(parts)


def module_variable(name):
    return "module_" + re.sub(r"\W", "_", name)


def bundle_page(page, game, out):
    """index.html with its style sheet folded in and bundle.js; gives what else the page links
    (kind, file)."""
    text = read(os.path.join(page, "index.html"))
    found = References(text).found
    scripts = [(start, end, name) for start, end, kind, name in found if kind == "script"]
    bundle = bundle_modules(page, game, [name for _, _, name in scripts])
    # From the end, so the positions before each change stay valid; all the scripts go where the
    # first one stood.
    for start, end, name in reversed(scripts):
        tag = f'<script type="module" src="{BUNDLE}"></script>' if start == scripts[0][0] else ""
        text = text[:start] + tag + text[end:].lstrip("\n" if not tag else "")
    for start, end, kind, name in reversed(References(text).found):
        if kind != "style":
            continue
        body = read(os.path.join(page, name))
        if "</style" in body.lower():
            sys.exit(f"{name} holds '</style': it cannot be folded into the page")
        text = text[:start] + f"<style>\n{body}</style>" + text[end:]
    write(os.path.join(out, "index.html"), text)
    write(os.path.join(out, BUNDLE), bundle)
    return [(kind, name) for _, _, kind, name in found if kind in ("manifest", "icon")]


def read_png(path):
    """Width and rows (bytes, four a pixel) of a PNG of 8-bit RGBA without interlace, the kind
    packaging/icons/make-icons.sh writes."""
    with open(path, "rb") as f:
        data = f.read()
    if not data.startswith(PNG_SIGNATURE):
        sys.exit(f"{path} is no PNG")
    at, packed, header = len(PNG_SIGNATURE), b"", None
    while at < len(data):
        length, kind = struct.unpack(">I4s", data[at:at + 8])
        body = data[at + 8:at + 8 + length]
        at += 12 + length
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            packed += body
    width, height, depth, colour, _, _, interlace = header
    if (depth, colour, interlace) != (8, 6, 0):
        sys.exit(f"{path}: only 8-bit RGBA without interlace is read here")
    raw, stride, rows = zlib.decompress(packed), width * 4, []
    above = bytes(stride)
    for y in range(height):
        line_start = y * (stride + 1)
        kind, row = raw[line_start], bytearray(raw[line_start + 1:line_start + 1 + stride])
        for i in range(stride):
            a = row[i - 4] if i >= 4 else 0
            b = above[i]
            c = above[i - 4] if i >= 4 else 0
            if kind == 1:
                row[i] = (row[i] + a) & 255
            elif kind == 2:
                row[i] = (row[i] + b) & 255
            elif kind == 3:
                row[i] = (row[i] + (a + b) // 2) & 255
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                row[i] = (row[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(bytes(row))
        above = row
    return width, rows


def png(rows):
    """A square picture as a PNG of 8-bit RGBA, without time stamps or any other chunk: the same
    picture gives the same bytes, and so the same version of the page."""
    def chunk(kind, body):
        crc = zlib.crc32(kind + body)
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", crc)
    header = struct.pack(">IIBBBBB", len(rows[0]) // 4, len(rows), 8, 6, 0, 0, 0)
    packed = zlib.compress(b"".join(b"\0" + row for row in rows), 9)
    return PNG_SIGNATURE + chunk(b"IHDR", header) + chunk(b"IDAT", packed) + chunk(b"IEND", b"")


def icon(size, inner, black):
    """The icon of `size` pixels: the application's picture of `inner` pixels, drawn there or
    enlarged from 32 pixels, in the middle, on black or transparent."""
    source = os.path.join(ICON_SOURCE, f"{inner}x{inner}", "apps", "korvalo2.png")
    if size == inner and os.path.exists(source):
        with open(source, "rb") as f:
            return f.read()
    width, rows = read_png(os.path.join(ICON_SOURCE, "32x32", "apps", "korvalo2.png"))
    scale = inner // width
    if scale * width != inner:
        sys.exit(f"an icon of {inner} pixels is no whole multiple of the 32-pixel picture")
    ground = bytes([0, 0, 0, 255] if black else [0, 0, 0, 0])
    pixels = []
    for row in rows:
        line = b"".join(blend(row[x * 4:x * 4 + 4], ground) * scale for x in range(width))
        pixels += [line] * scale
    margin = (size - inner) // 2
    blank = ground * size
    return png([blank] * margin + [ground * margin + line + ground * (size - inner - margin)
                                   for line in pixels] + [blank] * (size - inner - margin))


def blend(pixel, ground):
    """An RGBA pixel on the ground: on black it turns opaque; a transparent ground keeps it."""
    if ground[3] == 0:
        return bytes(pixel)
    alpha = pixel[3]
    return bytes([(c * alpha + g * (255 - alpha) + 127) // 255
                  for c, g in zip(pixel[:3], ground[:3])] + [255])


def make_icons(out):
    for name, size, inner, black in ICONS:
        write(os.path.join(out, name), icon(size, inner, black))


def copy_linked(page, out, links):
    """The manifest the page links goes beside it; every file the page and the manifest name must
    then be in OUT, or the build fails here rather than a browser log a missing file."""
    named = []
    for kind, href in links:
        named.append(href)
        if kind == "manifest":
            with open(os.path.join(page, href), "rb") as f:
                body = f.read()
            write(os.path.join(out, href), body)
            named += [entry["src"] for entry in json.loads(body).get("icons", [])]
    missing = [name for name in named if not os.path.isfile(os.path.join(out, name))]
    if missing:
        sys.exit("the page names files that are not made: " + ", ".join(missing))


def digests(out):
    """Every file of OUT but the worker, by its path there, with its SHA-256 in the form of a
    script's integrity attribute."""
    files = {}
    for folder, _, names in os.walk(out):
        for name in names:
            path = os.path.join(folder, name)
            key = os.path.relpath(path, out).replace(os.sep, "/")
            if key == WORKER:
                continue
            with open(path, "rb") as f:
                digest = hashlib.sha256(f.read()).digest()
            files[key] = "sha256-" + base64.b64encode(digest).decode()
    return dict(sorted(files.items()))


def fill(text, name, value):
    """The worker's line `const NAME = ...;` with the value, which may span lines."""
    text, count = re.subn(r"^const %s = .*?;$" % name, lambda _: f"const {name} = {value};", text,
                          flags=re.M | re.S)
    if count != 1:
        sys.exit(f"{WORKER} must declare `const {name} = ...;` once, at the start of a line")
    return text


def publish_worker(out):
    """The worker in OUT gets the list of OUT's files and the version they make together."""
    files = digests(out)
    listing = "".join(f"{name} {digest}\n" for name, digest in files.items())
    version = hashlib.sha256(listing.encode()).hexdigest()[:16]
    path = os.path.join(out, WORKER)
    text = fill(read(path), "VERSION", json.dumps(version))
    text = fill(text, "FILES", json.dumps(files, indent=2))
    write(path, text)


def main():
    if len(sys.argv) == 3 and sys.argv[1] == "--worker":
        publish_worker(sys.argv[2])
        return
    if len(sys.argv) != 4:
        sys.exit("usage: web-bundle.py PAGE GAME OUT | web-bundle.py --worker OUT")
    page, game, out = sys.argv[1:]
    os.makedirs(out, exist_ok=True)
    links = bundle_page(page, game, out)
    make_icons(out)
    copy_linked(page, out, links)
    write(os.path.join(out, WORKER), read(os.path.join(page, WORKER)))
    publish_worker(out)


if __name__ == "__main__":
    main()
