# SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Works the level editor (and the game) with the mouse the way an author does, finding menus,
buttons and items on the screen rather than knowing where they are, and reads back what the
editor and the game show.

usage: editor_ui.py menu WINDOW TITLE ITEM      click the ITEM-th entry (0 first, -1 last) of the
                                               TITLE-th menu of the window's menu bar
       editor_ui.py toolbar WINDOW              click the tool bar's first button
       editor_ui.py drag WINDOW LEVEL MOVE      drag an item of the view (MOVE: see below)
       editor_ui.py box NAME OUT                wait for the window titled NAME, keep its pixels
       editor_ui.py same-box NAME REFERENCE     wait for the window titled NAME, compare it
       editor_ui.py no-problems WINDOW          the problem list holds only its "none" line
       editor_ui.py edits BEFORE AFTER MOVE...  the file changed by exactly these moves
       editor_ui.py played WINDOW BEFORE AFTER MOVE...
                                               the game shows the moved items where AFTER has
                                               them and nothing where BEFORE had them
A MOVE is KIND:NUMBER:DX:DY, KIND being dot or wall: "dot:3:20:70" moves p3 by (20, 70).
"""
import subprocess
import sys
import time

from play import fail, find_windows, save_screen, wait_for, xdotool
from screen import GREEN, OUTLINE, Screen, digit_faults, game_origin, window_geometry

YELLOW = (255, 255, 0)
BLACK = (0, 0, 0)
WHITE = (255, 255, 255)
DOT_SIDE = 8


# Where an item's values start in a level file, counted from 0: a placed wall's left, top, width
# and height, a dot's left and top.
def wall_line(wall):
    return 4 * (wall - 5) if wall <= 17 else 102 + 4 * (wall - 18)


def dot_line(dot):
    return 50 + 2 * dot


class Move:
    def __init__(self, text):
        kind, number, dx, dy = text.split(":")
        if kind not in ("dot", "wall"):
            raise SystemExit(f"a move names a dot or a wall, not {kind!r}")
        self.kind, self.number, self.dx, self.dy = kind, int(number), int(dx), int(dy)

    def line(self):
        return dot_line(self.number) if self.kind == "dot" else wall_line(self.number)

    def bounds(self, level):
        """Left, top, width and height of the item in a level file."""
        lines = read_lines(level)
        at = self.line()
        if self.kind == "dot":
            return int(lines[at]), int(lines[at + 1]), DOT_SIDE, DOT_SIDE
        return tuple(int(v) for v in lines[at:at + 4])

    def __str__(self):
        return f"{'p' if self.kind == 'dot' else 'Shape'}{self.number}"


def read_lines(path):
    return open(path, "rb").read().split(b"\n")


# ---- Reading widgets from their pixels ---------------------------------------------------------

def is_ink(pixel):
    """Text and icons; a frame, a separator or a menu's shade is lighter."""
    return max(pixel) < 110


def runs(flags, gap):
    """Runs of true values as (first, last) pairs; runs parted by fewer than gap falses are one."""
    found = []
    for i, on in enumerate(flags):
        if not on:
            continue
        if found and i - found[-1][1] <= gap:
            found[-1][1] = i
        else:
            found.append([i, i])
    return found


def text_lines(shot, left, top, width, height, ink=is_ink):
    """The lines of text in an area of a shot, as (top, bottom) pairs in shot pixels."""
    rows = [any(ink(shot.pixel(x, y)) for x in range(left, left + width))
            for y in range(top, top + height)]
    # An umlaut's dots stand a pixel or two above their letter, lines of text much further apart.
    return [(top + a, top + b) for a, b in runs(rows, 3)]


def words(shot, left, width, top, bottom):
    """The words on a line of text, as (left, right) pairs; letters stand closer than words."""
    columns = [any(is_ink(shot.pixel(x, y)) for y in range(top, bottom + 1))
               for x in range(left, left + width)]
    return [(left + a, left + b) for a, b in runs(columns, 5)]


def visible_windows():
    out = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", ""],
                         capture_output=True, text=True).stdout
    return set(out.split())


def click(x, y):
    # No --sync: it waits for a motion that never comes when the pointer is there already.
    xdotool("mousemove", x, y)
    time.sleep(0.15)
    xdotool("click", 1)


def park_pointer():
    """Moves the pointer off every window, so that nothing shows a hover highlight."""
    xdotool("mousemove", 1020, 760)
    time.sleep(0.15)


def window_lines(window, which):
    """The which-th line of text of a window counted from its top (the menu bar is line 0, the
    tool bar line 1), as its words in screen pixels and its middle height."""
    park_pointer()
    left, top, _, _ = window_geometry(window)
    shot = Screen(window=window)
    found = text_lines(shot, 0, 0, shot.width, min(shot.height, 80))
    if len(found) <= which:
        fail(f"window {window}: {len(found)} lines of text at its top, wanted line {which}")
    a, b = found[which]
    return [(left + l, left + r) for l, r in words(shot, 0, shot.width, a, b)], top + (a + b) // 2


def choose_menu(window, title, item):
    titles, middle = window_lines(window, 0)
    if not -len(titles) <= title < len(titles):
        fail(f"{len(titles)} menus in the menu bar, wanted number {title}")
    before = visible_windows()
    l, r = titles[title]
    click((l + r) // 2, middle)

    def below_title(w):
        # A menu opens under its title; a tool tip that happens to show up now opens elsewhere.
        x, y, _, _ = window_geometry(w)
        return abs(x - l) < 40 and 0 < y - middle < 40

    popup = wait_for(f"menu {title} to open",
                     lambda: next((w for w in visible_windows() - before if below_title(w)), None),
                     5)
    # Mapped is not yet painted: wait until its entries show and stay as they are.
    entries = []

    def settled():
        nonlocal entries
        shot = Screen(window=popup)
        now = text_lines(shot, 0, 0, shot.width, shot.height)
        settled_now = now and now == entries
        entries = now
        return settled_now and shot

    shot = wait_for(f"the entries of menu {title}", settled, 5, 0.15)
    if not -len(entries) <= item < len(entries):
        fail(f"{len(entries)} entries in menu {title}, wanted number {item}")
    a, b = entries[item]
    px, py, _, _ = window_geometry(popup)
    first_word = words(shot, 0, shot.width, a, b)[0]
    click(px + first_word[0] + 10, py + (a + b) // 2)
    wait_for(f"menu {title} to close", lambda: popup not in visible_windows(), 5)


def press_first_tool_button(window):
    # Its caption's first word is on the button whatever else the bar holds.
    found, middle = window_lines(window, 1)
    if not found:
        fail("no tool bar below the menu bar")
    click((found[0][0] + found[0][1]) // 2, middle)


# ---- The level view ---------------------------------------------------------------------------

def drag(window, level, move):
    """Presses on the item's middle where the level file has it and lets go DX, DY further."""
    left, top, width, height = move.bounds(level)
    wx, wy, _, _ = window_geometry(window)
    ox, oy = Screen().client_origin(wx, wy)
    sx, sy = ox + left + width // 2, oy + top + height // 2
    xdotool("mousemove", sx, sy)
    time.sleep(0.15)
    xdotool("mousedown", 1)
    for step in (1, 2):
        time.sleep(0.15)
        xdotool("mousemove", sx + move.dx * step // 2, sy + move.dy * step // 2)
    time.sleep(0.15)
    xdotool("mouseup", 1)
    time.sleep(0.2)


def problem_list_faults(window):
    """What is wrong with the problem list beside the view, if it holds anything but the one
    line an author sees when the check finds nothing: a fault is written in red and a note in
    grey; that line alone is black."""
    park_pointer()
    shot = Screen(window=window)
    ox, oy = shot.client_origin(0, 0)
    # The list's frame: the first frame line right of the view, level with the view's middle.
    y = oy + 180
    frame = next((x for x in range(ox + 566, shot.width) if shot.pixel(x, y) != shot.pixel(
        x - 1, y) and shot.pixel(x + 1, y) == WHITE), None)
    if frame is None:
        return ["no problem list right of the view"]
    top, bottom = y, y
    while top > 0 and shot.pixel(frame, top - 1) == shot.pixel(frame, y):
        top -= 1
    while bottom + 1 < shot.height and shot.pixel(frame, bottom + 1) == shot.pixel(frame, y):
        bottom += 1
    right = frame + 1
    while right + 1 < shot.width and shot.pixel(right + 1, y) == WHITE:
        right += 1
    inside = (frame + 1, top + 1, right - frame, bottom - top - 1)
    rows = text_lines(shot, *inside, ink=lambda p: p != WHITE)
    faults = []
    if len(rows) != 1:
        faults.append(f"{len(rows)} lines in the problem list, wanted 1")
    ink = [shot.pixel(x, yy) for x in range(inside[0], inside[0] + inside[2])
           for yy in range(inside[1], inside[1] + inside[3]) if shot.pixel(x, yy) != WHITE]
    red = [p for p in ink if p[0] - max(p[1], p[2]) > 60]
    if red:
        faults.append(f"{len(red)} red pixels in the problem list: a fault is listed")
    neutral = [p for p in ink if max(p) - min(p) < 16]
    if neutral and min(max(p) for p in neutral) > 60:
        faults.append("the problem list's text is grey: a note is listed")
    return faults


def changed_lines(before, after, moves):
    """What differs between two level files other than the moves' lines, moved by their
    amounts with their line ends kept."""
    was, now = read_lines(before), read_lines(after)
    wanted = {}
    for m in moves:
        wanted[m.line()] = m.dx
        wanted[m.line() + 1] = m.dy
        if m.kind == "wall":
            wanted[m.line() + 2] = wanted[m.line() + 3] = 0
    faults = []
    for i in range(max(len(was), len(now))):
        a = was[i] if i < len(was) else None
        b = now[i] if i < len(now) else None
        if i in wanted:
            if (a is None or b is None or int(b) != int(a) + wanted[i]
                    or a.endswith(b"\r") != b.endswith(b"\r")):
                faults.append(f"line {i + 1} reads {b!r}, was {a!r}, wanted it moved by "
                              f"{wanted[i]}")
        elif a != b:
            faults.append(f"line {i + 1} changed from {a!r} to {b!r}")
    return faults


def played_faults(window, before, after, moves):
    """Where the game started in test mode does not show the moved items as AFTER places them,
    or still shows something where BEFORE had them; and whether its rows read score 0, 4 lives,
    level 1 as a level started in test mode does."""
    shot = Screen()
    ox, oy = game_origin(shot, window)
    faults = []

    def expect(x, y, colour, what):
        got = shot.pixel(ox + x, oy + y)
        if got != colour:
            faults.append(f"{what} at ({x},{y}): {got} instead of {colour}")

    for m in moves:
        x, y, w, h = m.bounds(after)
        ox0, oy0, _, _ = m.bounds(before)
        if m.kind == "dot":
            expect(x + 4, y + 4, YELLOW, f"{m}'s middle")
            expect(ox0 + 4, oy0 + 4, BLACK, f"where {m} was")
        else:
            expect(x, y, OUTLINE, f"{m}'s outline")
            expect(x + w // 2, y + h // 2, GREEN, f"{m}'s inside")
            expect(ox0 + w // 2, oy0 + h // 2, BLACK, f"where {m} was")
    faults += digit_faults(shot, ox, oy, "00000" + "004" + "01")
    return faults


def keep_box(name, out):
    """Waits for the window titled name and keeps its pixels in out."""
    box = wait_for(f"a window titled {name!r}", lambda: (find_windows(name) or [None])[0], 10)
    shot = wait_for(f"{name!r} to be painted",
                    lambda: (s := Screen(window=box)) and any(is_ink(p) for p in pixels(s)) and s,
                    5, 0.15)
    with open(out, "wb") as f:
        f.write(f"{shot.width} {shot.height}\n".encode() + shot.data)
    return box


def pixels(shot):
    return (tuple(shot.data[i:i + 3]) for i in range(0, len(shot.data), 3))


def main():
    command, args = sys.argv[1], sys.argv[2:]
    if command == "menu":
        choose_menu(args[0], int(args[1]), int(args[2]))
    elif command == "toolbar":
        press_first_tool_button(args[0])
    elif command == "drag":
        drag(args[0], args[1], Move(args[2]))
    elif command == "box":
        print(keep_box(args[0], args[1]))
    elif command == "same-box":
        shown = args[1] + ".now"
        box = keep_box(args[0], shown)
        if open(shown, "rb").read() != open(args[1], "rb").read():
            fail(f"the box {args[0]!r} does not show what it showed for the sound draft")
        print(box)
    elif command == "no-problems":
        faults = problem_list_faults(args[0])
        if faults:
            fail("; ".join(faults))
    elif command == "edits":
        faults = changed_lines(args[0], args[1], [Move(m) for m in args[2:]])
        if faults:
            fail("; ".join(faults))
    elif command == "played":
        # The cover goes and the rows are set a moment after the window opens.
        moves = [Move(m) for m in args[3:]]
        deadline = time.monotonic() + 5
        while faults := played_faults(args[0], args[1], args[2], moves):
            if time.monotonic() > deadline:
                fail("; ".join(faults))
            time.sleep(0.2)
    else:
        raise SystemExit(__doc__)


if __name__ == "__main__":
    main()
