#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Every #include "room/file.h" under a source folder points down the house's rooms.

    scripts/check-includes.py [SRC [MAP]]   # defaults: src/ and docs/architecture.md beside
                                            # this script's folder

Prints each include that reaches a room its own room may not see, each file in a room this
table does not know, each room of this table that has no row in the map's table of rooms, and
each row whose "may include" names other rooms than this table, and then exits 1. The map
(docs/architecture.md) tells the rooms and this table in words; a new room is added here first,
then its row there.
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
    "levels": CORE | {"paint"},
    "editor": CORE | {"paint", "render", "levels", "start"},
    "web": CORE | {"paint", "levels"},
    "web_editor": CORE | {"paint", "levels"},
}

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"/]+)/[^"]+"', re.MULTILINE)
# A row of the map's table of rooms: "| `room/` | holds | may include |".
ROW = re.compile(r"^\|\s*`([a-z_]+)/`\s*\|.*\|([^|]*)\|\s*$", re.MULTILINE)
ROOM_NAMED = re.compile(r"`([a-z_]+)/`")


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


def named_rooms(may_include):
    """The rooms a row's last column names; "the core" stands for the five core rooms."""
    rooms = set(ROOM_NAMED.findall(may_include))
    if "the core" in may_include:
        rooms |= CORE
    return rooms


def map_problems(map_file):
    rows = {room: named_rooms(cell) for room, cell in ROW.findall(map_file.read_text("utf-8"))}
    name = map_file.name
    for room, allowed in MAY_INCLUDE.items():
        if room not in rows:
            yield f"{name}: the room '{room}' has no row in the table of rooms"
        elif rows[room] != allowed:
            yield (f"{name}: the row of {room}/ says it may include {sorted(rows[room])}, "
                   f"the table {sorted(allowed)}")
    for room in sorted(rows.keys() - MAY_INCLUDE.keys()):
        yield f"{name}: the row of {room}/ is for a room that is not in the table of rooms"


def main():
    here = pathlib.Path(__file__).resolve().parent
    src = pathlib.Path(sys.argv[1]) if len(sys.argv) > 1 else here.parent / "src"
    house_map = (pathlib.Path(sys.argv[2]) if len(sys.argv) > 2
                 else here.parent / "docs" / "architecture.md")
    found = list(problems(src)) + list(map_problems(house_map))
    for line in found:
        print(line)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
