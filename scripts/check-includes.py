#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Every #include "room/file.h" under a source folder points down the house's rooms.

    scripts/check-includes.py [SRC]      # SRC defaults to src/ beside this script

Prints each include that reaches a room its own room may not see, and each file in a room this
table does not know, and then exits 1. docs/architecture.md tells the rooms and this table in
words; a new room is added here first.
Qt and SDL stay out of the core by the build itself: korvalo_core links neither.
"""
import pathlib
import re
import sys

CORE = {"platform", "led", "game", "loop", "dialogs"}

# What each room may include besides itself.
MAY_INCLUDE = {
    "platform": set(),
    "led": {"platform"},
    "game": {"platform", "led"},
    "loop": {"platform", "led", "game"},
    "dialogs": {"platform", "led", "game"},
    "paint": {"platform", "led", "game"},
    "render": CORE | {"paint"},
    "sdl": set(),
    "pad": {"platform", "sdl"},
    "start": set(),
    "app": CORE | {"paint", "render", "pad", "sdl", "start"},
    "levels": CORE | {"paint", "render"},
    "editor": CORE | {"paint", "render", "levels", "start"},
    "web": CORE | {"paint", "levels"},
}

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"/]+)/[^"]+"', re.MULTILINE)


def problems(src):
    for path in sorted(src.rglob("*")):
        if path.suffix not in {".h", ".cpp"}:
            continue
        name = path.relative_to(src).as_posix()
        room = name.split("/")[0]
        if room not in MAY_INCLUDE:
            yield f"{name}: the room '{room}' is not in the table of rooms"
            continue
        for target in INCLUDE.findall(path.read_text(encoding="utf-8")):
            if target != room and target != ".." and target not in MAY_INCLUDE[room]:
                yield f"{name}: {room}/ includes {target}/, which it may not"


def main():
    here = pathlib.Path(__file__).resolve().parent
    src = pathlib.Path(sys.argv[1]) if len(sys.argv) > 1 else here.parent / "src"
    found = list(problems(src))
    for line in found:
        print(line)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
