#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Writes data/lev1.kvl .. data/lev10.kvl from the maps below.

Each level is drawn on a grid of 9-pixel cells over the playfield (59 columns from x 17, 36 rows
from y 17; the last row is 11 pixels high so that the grid ends on the bottom border at 343):

  #  wall cell; runs of wall cells are merged into at most 26 wall rectangles
  .  dot (22 in every level)
  P  the player's start, E the first enemy's, F the second's
  T  the trap tf, U the second trap tf2
  L  the extra-life pickup, A and B the two teleporter pads
  b  an enemy block; blocks not drawn are parked
  anything else is open floor

Every mark stands for a part centred on the bottom-right corner of its cell, so a mark in the
second cell of a corridor four cells wide sits in the middle of it.

The crocodile is given in pixels as the file holds it: left, top, the top it jumps back to, the
top at which it jumps back; the snake likewise: left, top, the top above which it jumps back, the
top it jumps back to. Walls and blocks that a level does not use are parked outside the window.
Run `kvl check data/lev*.kvl` afterwards, and `kvl render` to look at the result.
"""

import os
import sys

COLS, ROWS, CELL = 59, 36, 9
LEFT, TOP, BOTTOM = 17, 17, 343
PLACED_WALLS, DOTS, BLOCKS = 26, 22, 6
PARKED_WALL = (700, 700, 10, 10)
PARKED_BLOCK = (700, 760)
PARKED_TRAP = (700, 820)


def cell_x(col):
    return LEFT + CELL * col


def cell_y(row):
    return BOTTOM if row >= ROWS else TOP + CELL * row


def wall_rects(grid):
    """Merges the wall cells into rectangles: the longest run to the right, then as far down as
    the same run goes."""
    taken = [[False] * COLS for _ in range(ROWS)]
    rects = []
    for r in range(ROWS):
        for c in range(COLS):
            if grid[r][c] != "#" or taken[r][c]:
                continue
            c2 = c
            while c2 + 1 < COLS and grid[r][c2 + 1] == "#" and not taken[r][c2 + 1]:
                c2 += 1
            r2 = r
            while r2 + 1 < ROWS and all(grid[r2 + 1][k] == "#" and not taken[r2 + 1][k]
                                        for k in range(c, c2 + 1)):
                r2 += 1
            for rr in range(r, r2 + 1):
                for k in range(c, c2 + 1):
                    taken[rr][k] = True
            x, y = cell_x(c), cell_y(r)
            rects.append((x, y, cell_x(c2 + 1) - x, cell_y(r2 + 1) - y))
    return rects


def marks(grid, letter):
    return [(c, r) for r in range(ROWS) for c in range(COLS) if grid[r][c] == letter]


def one(grid, letter, name):
    found = marks(grid, letter)
    if len(found) != 1:
        sys.exit(f"{name}: needs exactly one '{letter}', has {len(found)}")
    return found[0]


def level_lines(name, level):
    # The map's rows lie between the opening and the closing quotes; blank rows count.
    grid = [row.ljust(COLS) for row in level["map"].split("\n")[1:-1]]
    if len(grid) != ROWS or any(len(row) != COLS for row in grid):
        sys.exit(f"{name}: the map must be {COLS} x {ROWS}, is {len(grid[0])} x {len(grid)}")

    walls = wall_rects(grid)
    if len(walls) > PLACED_WALLS:
        sys.exit(f"{name}: {len(walls)} wall rectangles, at most {PLACED_WALLS}")
    walls += [PARKED_WALL] * (PLACED_WALLS - len(walls))

    dots = [(cell_x(c) + 5, cell_y(r) + 5) for c, r in marks(grid, ".")]
    if len(dots) != DOTS:
        sys.exit(f"{name}: {len(dots)} dots, needs {DOTS}")

    def sprite(letter, what, dx, dy):
        c, r = one(grid, letter, name + " " + what)
        return (cell_x(c) + dx, cell_y(r) + dy)

    player = sprite("P", "player", 1, 1)
    enemy1 = sprite("E", "first enemy", 1, 1)
    traps = marks(grid, "T")
    trap = sprite("T", "trap", -4, -4) if traps else PARKED_TRAP
    blocks = [(cell_x(c) - 4, cell_y(r) - 4) for c, r in marks(grid, "b")]
    if len(blocks) > BLOCKS:
        sys.exit(f"{name}: {len(blocks)} blocks, at most {BLOCKS}")
    blocks += [PARKED_BLOCK] * (BLOCKS - len(blocks))

    lines = []
    for x, y, w, h in walls[:13]:
        lines += [x, y, w, h]
    for x, y in dots:
        lines += [x, y]
    lines += [*player, *trap, *enemy1]
    for x, y, w, h in walls[13:]:
        lines += [x, y, w, h]

    def section(tag, values):
        return ([tag] + list(values)) if values else ([""] + [0] * tag_values[tag])

    tag_values = {"ZW": 2, "EL": 2, "SCHL": 4, "BI": 4, "TF2": 2}
    has = lambda letter: bool(marks(grid, letter))
    lines += section("ZW", sprite("F", "second enemy", 1, 1) if has("F") else None)
    for x, y in blocks:
        lines += [x, y]
    croc = level.get("croc")  # left, top, the top it jumps back to, the top it jumps back at
    lines += list(croc) + ["KRO"] if croc else [0, 0, 0, 0, ""]
    lines += section("EL", sprite("L", "pickup", 1, 1) if has("L") else None)
    lines += section("SCHL", level.get("snake"))  # left, top, jump-back top, top it jumps to
    pads = (*sprite("A", "pad A", 0, 0), *sprite("B", "pad B", 0, 0)) if has("A") else None
    lines += section("BI", pads)
    lines += section("TF2", sprite("U", "second trap", -4, -4) if has("U") else None)
    assert len(lines) == 190, len(lines)
    return [str(v) for v in lines]


LEVELS = {}

# 1: an open field: four corner walls and a room in the middle, with two doors, two blocks
# keeping the enemy out of the lower one; one enemy, one trap in the open.
LEVELS[1] = dict(
    map=r"""

  .                         .                          .



      #############                     #############
      #############                     #############
      ##                .        .                 ##
      ##  .                                        ##
      ##                                       T   ##
      ##                                           ##
      ##             ######     ######             ##
      ##             ######     ######             ##
                     ##             ##
                 .   ##             ##  .
             ##      ## .        .  ##      ##
             ##      ##     P       ##      ##
  .      .   ##      ##             ##      ##  .      .
             ##      ##             ##      ##
             ##      ##             ##      ##
                     ######     ######
                     ######b  b ######

      ##         .                      .          ##
      ##                                           ##
      ##                                           ##
      ##  .                 .                  .   ##
      ##                                           ##
      ##                                           ##
      #############                     #############
      #############                     #############
                            E

  .                         .                          .


""")

# 2: a cross splits the field into four rooms turning like a pinwheel; a second enemy
# comes in from the opposite corner.
LEVELS[2] = dict(
    map=r"""

 .                          .                           .

   #######
   #######      ##          ##                   F
   ##           ##          ##              .
   ## .         ##    .     ##
   ##           ##          ##
   ##           ##          ##       ############
                ##          ##       ############
                ##          ##
                ##          ##
         .                  ##                  .
                     .             .

                        b

  .   #################     P       #################   .
      #################             #################

                                 b

         .            .             .           .
                            ##           ##
                            ##           ##
                            ##           ##   T
          ############      ##           ##
          ############      ##           ##           ##
                            ##           ##           ##
                            ##     .     ##        .  ##
        E    .              ##           ##           ##
                            ##           ##      #######
                                                 #######
 .                          .                           .


""")

# 3: the extra life waits in the heart of a snail house on the right; the way in winds
# once around it, past the enemies' reach.
LEVELS[3] = dict(
    map=r"""

 .                         .                           .
                         F

                              #######################
                              #######################
 b  b                         ##                   ##
                              ##        .          ##
      #################       ## .              .  ##
      #################       ##                   ##
      ##                      ##    ###########    ##
      ##                      ##    ###########    ##
      ##  .      .            ##    ##       ##    ##
      ##                      ##    ## .     ##    ##
      ##     ##               ##    ##       ##    ##
      ##     ##               ##    ##       ##    ##
      ##     ##               ##    ##       ##    ##
   P         ##  T         .  ##    ##   L   ##    ##   .
             ##               ##    ##          .  ##
             ##      ##       ##    ##             ##
             ##      ##       ## .  ##             ##
             ##      ##       ##    ##     .       ##
          .      .   ##       ##    ##             ##
                     ##       ##    ##             ##
                     ##             ###########    ##
                     ##             ###########    ##
      #################                            ##
      #################          .      .       .  ##
 b  b                                              ##
                                                   ##
                                    #################
                         E          #################

 .                         .                           .


""")

# 4: a crocodile walks down the river in the middle; three bridges cross it, and the
# player has to time every crossing.
LEVELS[4] = dict(
    map=r"""
                        ##       ##
 .                      ##       ##                     .
                    .   ##       ##                  E
                        ##       ##
           ##           ##       ##           ##
           ##           ##       ##           ##
       .   ##   .                        .    ##  .
           ##               .                 ##
           ##                                 ##

                        ##       ##
                        ##       ##
     ##############     ##       ##    ##############
     ##############     ##       ##    ##############
        b               ##       ##
                        ##       ##

   P    b    .      .       .        .      .          .


        b               ##       ##
                        ##       ##
                        ##       ##
     ##############     ##       ##    ##############
     ##############     ##       ##    ##############
                        ##       ##

           ##               .                 ##
       .   ##                            .    ##  .
           ##   T                             ##
           ##           ##       ##           ##
           ##           ##       ##           ##
                    .   ##       ##  .               F
 .                      ##       ##                     .
                        ##       ##
                        ##       ##
""",
    croc=(270, 100, 12, 257))

# 5: a vault on the right has no door: only the teleporter pads lead in and out, and the
# enemies stay outside.
LEVELS[5] = dict(
    map=r"""

 .                          .
                                  T                    E

                                             .          .
     ###########################
     ###########################

             .        .    .     .
     ##                       ##      #####################
     ##                       ##      #####################
     ##    ##############     ##      ##
     ##    ##############     ##      ##   B         .
     ##                       ##      ##
     ##                               ##
     ##          ##            b      ##
     ##          ##                   ##       ###
     ## P    .   ##   .   A           ##   .   ###      .
     ##          ##            b      ##       ###
     ##          ##                   ##
     ##                               ##
     ##                       ##      ##
     ##                       ##      ##   .         .
     ##    ##############     ##      ##
     ##    ##############     ##      ##
     ##                       ##      #####################
             .        .          .    #####################


     ###########################
     ###########################             .          .

                                                       F
 .                          .


""")

# 6: a winding road between five long walls with teeth; in the middle lane a snake climbs,
# and the player has to slip past it along the side.
LEVELS[6] = dict(
    map=r"""
         ##                ##                ##
         ##                ##                ##
   .     ##                ##           F    ##
         ##                ##                ##
         ##  T             ##  .             ##  .
         ##                ##                ##
   P     ##           .    ##                ##
         ##                ##                ##
         ##   .            ####              ##
         ##       ##       ####     ##       ##
         ##       ##       ##       ##  .    ##        ####
  b  b  b##       ##       ##       ##       ##        ####
         #####    ##  .    ##       ##       ##
         #####    ##       ##       ##       ##
         ##       ##       ##  .    #####    ##    .
         ##       ##       ##       #####    ##
    .    ##       #####    ##       ##       ##
         ##       #####    ##       ##       ##
         ##   .   ##       ##       ##       #####
         ##       ##       ##       ##       #####
      #####       ##       ##       ##   .   ##
      #####       ##  .    ##       ##       ##
         ##       ##       ##    #####       ##
         ##       ##       ##    #####       ##
         ##       ##       ##       ##       ##    .
         ##       ##       ##       ##       ##
    .    ##    #####       ##       ##    #####
               #####              . ##    ###
                  ##                ##
                  ##                ##
             .    ##                ##  .          E
                  ##                ##
                  ##   .       .    ##
 .                ##                ##                  .
                  ##                ##
                  ##                ##
""",
    snake=(300, 200, 22, 298))

# 7: a hall of eighteen pillars; two traps now lie in wait where the aisles cross, and
# only their red flashes give them away.
LEVELS[7] = dict(
    map=r"""

 P                                                     F
      .    b            .        .        .


     ####     ####     ####     ####     ####     ####
  .  ####     ####     ####     ####  .  ####     ####  .
     ####     ####     ####     ####     ####     ####
     ####     ####     ####     ####     ####     ####


  b   .             T            .                 .


     ####     ####     ####     ####     ####     ####
     ####     ####     ####     ####     ####     ####
     ####     ####     ####     ####     ####     ####
     ####     ####     ####     ####     ####     ####


               .        .             U            .


     ####     ####     ####     ####     ####     ####
  .  ####     ####  .  ####     ####     ####     ####  .
     ####     ####     ####     ####     ####     ####
     ####     ####     ####     ####     ####     ####


      .                 .                 .

                                                       E

               .                 .                 .


""")

# 8: three rings with narrow aisles; the crocodile walks down the left, the snake climbs
# the right, and the extra life lies in a pocket of the outer ring.
LEVELS[8] = dict(
    map=r"""

 .                          .                           E

   #######   ###########################################
   #######   ###########################################
   ##                       #                         ##
   ## .             .       #      .           L      ##
   ##                       #                         ##
   ##   ###########################################   ##
   ##   ###########################################   ##
   ##   ##                                       ##   ##
   ##   ##                  .                    ##   ##
   ##   ## .                                   . ##   ##
   ##   ##   ############## b  ###############        ##
   ##   ##   ##############    ###############        ##
   ##   ##   ##                             ##        ##
   ##        ##        .                    ##   ##   ##
 . ##        ##  .          P               ##   ####### .
   ##        ##                   .      .  ##   ##   ##
   ##        ##                             ## T ##   ##
   ##   ##   ##                             ##   ##   ##
   ##   ##   ###################### b  #######   ##   ##
   ##   ##   ######################    #######   ##   ##
   ##   ## .                                   . ##   ##
   ##   ##                          .            ##   ##
   ##   ##                                       ##   ##
   ##   ###########################################   ##
   ##   ###########################################   ##
   ##                       #                         ##
   ##               .       #             .         . ##
   ##                       #                         ##
   ###########################################   #######
   ###########################################   #######
 F                                                      .
                            .

""",
    croc=(199, 40, 12, 257),
    snake=(343, 250, 22, 298))

# 9: a brick wall of narrow aisles that zig-zag from top to bottom; the crocodile crosses
# every aisle, a trap guards a gap, another bars the way down, and the pads are the way round.
LEVELS[9] = dict(
    map=r"""

  P    b    .                 .                         .

###############################################     #######
###############################################     #######

            .                 .                         .

      #####################################################
      #####################################################

   .                .                   .


#####################     ###########################
#####################     ###########################

          .            .                 T        .    E

      #################################     ###############
      #################################     ###############

  F           .               .              A      .


#################################     #####################
#################################     #####################

                 U          .                .          .

      #####################################################
      #####################################################

 .                  .                 .         .      B


""",
    croc=(268, 60, 12, 257))

# 10: the fortress: a walled court with four gates, narrow aisles round a keep whose inner
# room holds the extra life; every hazard comes back at once.
LEVELS[10] = dict(
    map=r"""

 E            .                           .             B

   #######################       #######################
   ####################### b  b  #######################
   ##                                                 ##
   ##  .                     .                    .   ##
   ##                                                 ##
   ##     ##     #########################     ##     ##
   ##     ##     #########################     ##     ##
   ##     ##     ##                     ##     ##     ##
   ##     ## .   ## .                 . ##  .  ##     ##
   ##     ##     ##                     ##     ##     ##
   ##     ##     ##   ##############    ##     ##     ##
   ##            ##   #            #    ##            ##
                 ##   #            #    ##
                 ##   #            #
 .     .         ##   #     L      #              .      .
                 ##      .         #
                 ##                #
                 ##                #    ##
   ##            ##       ##########    ##            ##
   ##     ##     ##                     ##     ##     ##
   ##     ##     ## .           .    U  ##     ##     ##
   ##     ## .   ##                     ##  .  ##     ##
   ##     ##     ##                     ##     ##     ##
   ##     ##     #########################     ##     ##
   ##     ##     #########################     ##     ##
   ##  .     T                                    .   ##
   ##                  P                              ##
   ##                                                 ##
   ####################### b  b  #######################
   #######################       #######################
 A                                                      F
              .                           .

""",
    croc=(270, 30, 12, 257),
    snake=(412, 200, 22, 298))


def main():
    root = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    wanted = [int(a) for a in sys.argv[1:]] or sorted(LEVELS)
    for n in wanted:
        lines = level_lines(f"lev{n}", LEVELS[n])
        with open(os.path.join(root, "data", f"lev{n}.kvl"), "w", newline="\n") as out:
            out.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
