// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "levels/design_rules.h"

#include <algorithm>
#include <cctype>
#include <cstdint>

#include "game/figures.h"
#include "game/level_file.h"
#include "levels/level_document.h"
#include "levels/player_reach.h"

namespace korvalo::levels {

namespace {

// The checker's own geometry, in 64 bits so that far-away values never wrap.
struct Area {
  // Left and top are the first pixels covered, right and bottom one past the last. The playfield
  // {17, 17, 531, 326} becomes 17, 17, 548, 343, so its last column is 547 and its last row 342.
  std::int64_t left, top, right, bottom;
};
// Left and Top are widened before the sum, so the addition itself is done in 64 bits.
Area AreaOf(const Rect& r) {
  return {r.Left, r.Top, std::int64_t{r.Left} + r.Width, std::int64_t{r.Top} + r.Height};
}
// Shared edges count as inside: a box at x 532 with width 16 ends at 548 and still fits the
// playfield, while one at x 533 does not.
bool Within(const Area& a, const Area& outer) {
  return a.left >= outer.left && a.top >= outer.top && a.right <= outer.right &&
         a.bottom <= outer.bottom;
}
// Strict comparisons mean that areas sharing only an edge don't meet: a wall ending at right = 17
// misses the playfield. A box of zero width strictly inside the other area does meet it, so
// CheckWalls has to look at the size first.
bool Meets(const Area& a, const Area& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}
// Wholly outside the window, where nothing of the game ever comes.
bool Parked(const Area& a) {
  // One side beyond the window is enough, and touching its edge from outside counts: right = 0 is
  // parked, right = 1 shows a column and is not.
  const Area w = AreaOf(kWindow);
  return a.right <= w.left || a.left >= w.right || a.bottom <= w.top || a.top >= w.bottom;
}

// Gives a figure's start position a box, so that PlacedParts can treat starts like any other part.
Rect Sprite(std::int32_t x, std::int32_t y) {
  return FigureSquare(x, y);
}

// The prefix brings its own blank if it needs one; the number follows it directly, as in "Shape"
// and 12 giving "Shape12".
std::string Numbered(const char* prefix, int n) {
  return prefix + std::to_string(n);
}

// Puts the same number behind both languages' prefixes: kDot with 7 gives "dot p7" and "Punkt 7".
Words Numbered(const Words& prefix, int n) {
  return {Numbered(prefix.english.c_str(), n), Numbered(prefix.german.c_str(), n)};
}

// The editor's German names count as it does ("Punkt 3", "Wand 1"); kvl keeps the file's names.
const Words kDot = {"dot p", "Punkt "};
// The English text carries both the kind and the control's name, so block 3 reads "block blo3".
// Parked blocks are named without this prefix.
const Words kBlock = {"block blo", "Block "};

// A wall as the sentence that touches it names it: a placed one by the editor's name, the
// border by what it is.
Words TouchedWall(int n) {
  // The German words must fit behind "berührt", hence the accusative "den Rand". Walls numbered
  // below kFirstPlacedWall share that wording, while the English text still tells them apart by
  // number.
  const std::string shape = Numbered("Shape", n);
  return {"the wall " + shape, n >= kFirstPlacedWall ? levels::ItemName({levels::ItemKind::Wall, n})
                                                     : std::string("den Rand")};
}

// Drops blanks and tabs and puts letters in upper case. Other characters stay, a carriage return
// among them, so a line ending in one does not come out equal to its tag.
std::string Normalised(const std::string& text) {
  std::string s;
  for (char c : text) {
    // The cast to unsigned char is needed because std::toupper is undefined for negative values
    // other than EOF, which bytes above 127 can be where char is signed.
    if (c != ' ' && c != '\t') s += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  }
  return s;
}

// The default kind suits the layout rules; CheckReach passes UnreachableDot for dots, so that
// callers can tell these findings from the rest.
void Fault(Findings& out, int line, Words words, FindingKind kind = FindingKind::DesignRule) {
  out.push_back(Finding::Of(Severity::Fault, line, std::move(words), kind));
}

// The text is just the part's name, not a sentence; the severity tells that it is parked.
void NoteParked(Findings& out, int line, Words name) {
  out.push_back(Finding::Of(Severity::Parked, line, std::move(name)));
}

// The parts of a laid-out level whose place matters, with the line their place starts on.
struct Part {
  // The name is used as the start of a sentence in both languages, so the German one begins with a
  // capital and its article where it has one.
  Words name;
  int line;
  Rect box;
  // When false, a box outside the window is a fault like any other place outside the playfield.
  bool mayPark;
};

// Builds a fresh list from the form's present state, and its order is the order in which
// CheckPlacement reports. Walls and blocks are left out because they follow looser rules and have
// their own loops.
std::vector<Part> PlacedParts(const TForm1& form) {
  std::vector<Part> parts;
  for (int n = 1; n <= TForm1::kDots; ++n) {
    parts.push_back({Numbered(kDot, n), LevelDotLine(n), form.Dot(n).Bounds(), false});
  }
  parts.push_back({{"trap tf", "Die Falle"}, kLevelTrapLine, form.tf.Bounds(), true});
  parts.push_back({{"the player's start", "Der Start des Spielers"},
                   kLevelPlayerLine,
                   Sprite(form.PlayerStartX, form.PlayerStartY),
                   false});
  parts.push_back({{"the first enemy's start", "Der Start des ersten Gegners"},
                   kLevelEnemy1Line,
                   Sprite(form.Enemy1StartX, form.Enemy1StartY),
                   false});
  // Adds a part only if the level has it, so a switched-off part gives no finding. The index
  // counts lines from the section's first value line: the second pad uses 2, which places its
  // finding two lines below the first pad's.
  auto optional = [&](LevelSection section, bool on, Words name, int index, Rect box) {
    if (on) {
      parts.push_back({std::move(name), SectionLines(section).firstValueLine + index, box, false});
    }
  };
  optional(LevelSection::Enemy2, form.HasEnemy2,
           {"the second enemy's start", "Der Start des zweiten Gegners"}, 0,
           Sprite(form.Enemy2StartX, form.Enemy2StartY));
  optional(LevelSection::ExtraLife, form.l.Visible(), {"the extra-life pickup", "Das Extraleben"},
           0, form.l.Bounds());
  optional(LevelSection::Pads, form.bi.Enabled(),
           {"the first teleporter pad", "Das erste Teleporterfeld"}, 0, form.Image1.Bounds());
  optional(LevelSection::Pads, form.bi.Enabled(),
           {"the second teleporter pad", "Das zweite Teleporterfeld"}, 2, form.Image2.Bounds());
  optional(LevelSection::Trap2, form.tf2.Visible(), {"trap tf2", "Die zweite Falle"}, 0,
           form.tf2.Bounds());
  return parts;
}

// The column a patrolling mover walks, from the highest to the lowest pixel row it covers.
struct Patrol {
  const char* name;
  const char* german;          // "Das Krokodil"
  const char* germanGenitive;  // "des Krokodils"
  int line;
  // The bottom has the sprite's height added to its lowest top, so it is one past the last row, as
  // in Area; CheckPlacement compares it with the playfield's edges on that basis.
  std::int64_t x, width, top, bottom;
};

// Lists only the movers the level has. The start may lie outside the limits of the later rounds,
// so each range takes the minimum and maximum of both.
std::vector<Patrol> Patrols(const TForm1& form) {
  std::vector<Patrol> patrols;
  if (form.HasCroc) {
    // Walks down from its start and from CrocStartY + 5 until its top reaches CrocEndY. The
    // wrap is tested before the step, so a top still one pixel above CrocEndY steps on once more:
    // the lowest top the sprite can be drawn at is CrocEndY + 4 (the stride less one). The
    // column must be inside the playfield down to there. The picture draws the column only to
    // the CrocEndY the level names (see level_render.cpp).
    const std::int64_t highest =
        std::min<std::int64_t>(form.CrocY, std::int64_t{form.CrocStartY} + kPatrolStride);
    // With CrocEndY = 200 and a stride of 5 the lowest top is 204; a crocodile that starts at 250
    // extends that to 250 for its first round.
    const std::int64_t lowest =
        std::max<std::int64_t>(form.CrocY, std::int64_t{form.CrocEndY} + (kPatrolStride - 1));
    patrols.push_back({"the crocodile", "Das Krokodil", "des Krokodils",
                       SectionLines(LevelSection::Crocodile).firstValueLine, form.CrocX, kCrocWidth,
                       highest, lowest + kCrocHeight});
  }
  if (form.HasSnake) {
    // Climbs from its start and from SnakeStartY - 5 until its top passes SnakeEndY: a top at
    // SnakeEndY still steps once more, to SnakeEndY - 5 at the highest.
    const std::int64_t highest =
        std::min<std::int64_t>(form.SnakeY, std::int64_t{form.SnakeEndY} - kPatrolStride);
    // With SnakeY = 300 and SnakeStartY = 250 the lowest top is max(300, 245) = 300: the first
    // climb begins lower than the later ones.
    const std::int64_t lowest =
        std::max<std::int64_t>(form.SnakeY, std::int64_t{form.SnakeStartY} - kPatrolStride);
    patrols.push_back({"the snake", "Die Schlange", "der Schlange",
                       SectionLines(LevelSection::Snake).firstValueLine, form.SnakeX, kSnakeWidth,
                       highest, lowest + kSnakeHeight});
  }
  return patrols;
}

}  // namespace

// Looks only at the fixed lines where tags are expected. An exact tag passes, and so does a line
// that differs by more than case and blanks, since that is taken as no attempt at the tag.
Findings CheckTags(const std::vector<std::string>& lines) {
  Findings out;
  for (const LevelSectionLines& s : kLevelSections) {
    // A file that ends before this line is read as having an empty line here, which avoids an
    // index past the end.
    const auto at = static_cast<std::size_t>(s.tagLine);
    const std::string text = at < lines.size() ? lines[at] : std::string();
    // Only the file's line is normalised, not the tag. The test therefore relies on the tags in
    // kLevelSections being upper case and free of blanks; a tag with lower-case letters would
    // never be matched here.
    if (text != s.tag && Normalised(text) == s.tag) {
      Fault(out, s.tagLine,
            {"'" + text + "' is not the tag \"" + s.tag +
                 "\" (letter case and blanks count), so this part is off",
             "'" + text + "' ist nicht die Marke \"" + s.tag +
                 "\" (Groß- und Kleinschreibung und Leerzeichen zählen), also bleibt dieser Teil "
                 "aus"});
    }
  }
  return out;
}

bool IsParked(const Rect& r) {
  return Parked(AreaOf(r));
}

// Border walls are skipped, as the loop starts at kFirstPlacedWall. Each wall gives at most one
// finding, and the order of the tests decides which.
Findings CheckWalls(const TForm1& form) {
  Findings out;
  for (int n = kFirstPlacedWall; n <= kLastPlacedWall; ++n) {
    const Rect& r = form.Shape(n).Bounds();
    const Area a = AreaOf(r);
    const std::string name = Numbered("Shape", n);
    const std::string german = levels::ItemName({levels::ItemKind::Wall, n});
    // Parking comes first, so a wall without area outside the window is only noted. The size test
    // must precede Meets: a wall at x 100 with width 0 passes 100 < 548 and 17 < 100 and would
    // count as in play.
    if (Parked(a)) {
      NoteParked(out, LevelWallLine(n), {name, german});
    } else if (r.Width <= 0 || r.Height <= 0) {
      const std::string size = std::to_string(r.Width) + " x " + std::to_string(r.Height);
      Fault(out, LevelWallLine(n),
            {name + " is " + size + ": unseen, yet it can still stop whatever touches its edge",
             german + " ist " + size +
                 " groß: unsichtbar, hält aber weiter auf, was seine Kante berührt"});
    } else if (!Meets(a, AreaOf(kPlayfield))) {
      Fault(out, LevelWallLine(n),
            {name + " lies in the border, neither in the playfield nor parked outside the window",
             german + " liegt im Rand: weder im Spielfeld noch außerhalb des Fensters abgestellt"});
    }
  }
  return out;
}

Findings CheckPlacement(const TForm1& form) {
  Findings out;
  const Area field = AreaOf(kPlayfield);
  for (const Part& p : PlacedParts(form)) {
    const Area a = AreaOf(p.box);
    // A part that may park but still shows a pixel in the window goes on to the Within test and is
    // a fault.
    if (p.mayPark && Parked(a)) {
      NoteParked(out, p.line, p.name);
    } else if (!Within(a, field)) {
      // The ranges in both texts are written out by hand from kPlayfield: 17 + 531 - 1 = 547 and
      // 17 + 326 - 1 = 342. Change them together with that constant.
      Fault(out, p.line,
            {p.name.english + " is not wholly inside the playfield (x 17..547, y 17..342)",
             p.name.german + " liegt nicht ganz im Spielfeld (x 17..547, y 17..342)"});
    }
  }
  // Blocks need only overlap the playfield, so one that reaches partly into the border passes,
  // unlike a dot or a start position.
  for (int n = 1; n <= TForm1::kBlocks; ++n) {
    const Area a = AreaOf(form.Block(n).Bounds());
    if (Parked(a)) {
      const std::string name = Numbered("blo", n);
      NoteParked(out, LevelBlockLine(n), {name, name});
    } else if (!Meets(a, field)) {
      const Words block = Numbered(kBlock, n);
      Fault(out, LevelBlockLine(n),
            {block.english + " lies in the border, where no enemy comes",
             block.german + " liegt im Rand, wohin kein Gegner kommt"});
    }
  }
  for (const Patrol& p : Patrols(form)) {
    // Sideways the whole sprite must fit, because a patrol never changes its x.
    if (p.x < field.left || p.x + p.width > field.right) {
      Fault(out, p.line,
            {std::string(p.name) + "'s column is not inside the playfield",
             std::string("Die Bahn ") + p.germanGenitive + " liegt nicht im Spielfeld"});
    }
    // Bottom is exclusive, so a patrol with bottom = 17 covers row 16 at the lowest and stays out
    // of the field. Both patrol tests can report the same mover.
    if (p.bottom <= field.top || p.top >= field.bottom) {
      Fault(out, p.line,
            {std::string(p.name) + " never comes into the playfield",
             std::string(p.german) + " kommt nie ins Spielfeld"});
    }
  }
  return out;
}

// Tests the start positions with the reach boxes of player_reach.h instead of the drawn sprites,
// since contact is decided by those. Each contact gives its own finding, on the line of the figure
// that starts there.
Findings CheckStarts(const TForm1& form) {
  Findings out;
  const std::int32_t px = form.PlayerStartX, py = form.PlayerStartY;
  const Box playerWallBox = PlayerWallBox(px, py, form.WallInset);
  const Box playerTrapBox = BoxOf(px, py, kPlayerReachOfEnemiesAndTraps);
  // Starts at 1 and so includes the border walls, which CheckWalls leaves out.
  for (int n = 1; n <= TForm1::kWalls; ++n) {
    if (Touches(playerWallBox, form.Shape(n).Bounds())) {
      const Words wall = TouchedWall(n);
      Fault(out, kLevelPlayerLine,
            {"the player's start touches " + wall.english,
             "Der Start des Spielers berührt " + wall.german});
    }
  }
  if (Touches(playerTrapBox, form.tf.Bounds())) {
    Fault(out, kLevelPlayerLine,
          {"the player's start touches the trap tf", "Der Start des Spielers berührt die Falle"});
  }
  // The second trap counts only while visible; the first is tested in every level.
  if (form.tf2.Visible() && Touches(playerTrapBox, form.tf2.Bounds())) {
    Fault(out, kLevelPlayerLine,
          {"the player's start touches the second trap tf2",
           "Der Start des Spielers berührt die zweite Falle"});
  }

  struct Enemy {
    const char* name;
    const char* german;          // "Der erste Gegner"
    const char* germanGenitive;  // "des ersten Gegners"
    bool present;
    int line;
    std::int32_t x, y;
    std::int32_t blockInset;
  };
  // The two enemies have different block insets, so the table carries them; the reach to walls is
  // the same for both.
  const Enemy enemies[] = {
      {"the first enemy", "Der erste Gegner", "des ersten Gegners", true, kLevelEnemy1Line,
       form.Enemy1StartX, form.Enemy1StartY, kEnemy1BlockInset},
      {"the second enemy", "Der zweite Gegner", "des zweiten Gegners", form.HasEnemy2 == 1,
       SectionLines(LevelSection::Enemy2).firstValueLine, form.Enemy2StartX, form.Enemy2StartY,
       kEnemy2BlockInset},
  };
  for (const Enemy& e : enemies) {
    if (!e.present) continue;
    const Box wallBox = BoxOf(e.x, e.y, kEnemyReachOfWalls);
    const Box blockBox = EnemyBlockBox(e.x, e.y, e.blockInset);
    for (int n = 1; n <= TForm1::kWalls; ++n) {
      if (Touches(wallBox, form.Shape(n).Bounds())) {
        const Words wall = TouchedWall(n);
        Fault(out, e.line,
              {std::string(e.name) + "'s start touches " + wall.english,
               std::string("Der Start ") + e.germanGenitive + " berührt " + wall.german});
      }
    }
    for (int n = 1; n <= TForm1::kBlocks; ++n) {
      if (Touches(blockBox, form.Block(n).Bounds())) {
        const Words block = Numbered(kBlock, n);
        Fault(out, e.line,
              {std::string(e.name) + "'s start touches the " + block.english,
               std::string("Der Start ") + e.germanGenitive + " berührt " + block.german});
      }
    }
    // The player's enemy test: both distances within -13 .. 12.
    if (Touches(BoxOf(px, py, kPlayerReachOfEnemiesAndTraps), EnemyBox(e.x, e.y))) {
      Fault(out, e.line,
            {std::string(e.name) + " catches the player at the start",
             std::string(e.german) + " fängt den Spieler schon beim Start"});
    }
  }
  return out;
}

Findings CheckPatrols(const TForm1& form) {
  Findings out;
  const int croc = SectionLines(LevelSection::Crocodile).firstValueLine;
  // The wrap puts the crocodile at CrocStartY + 5 and is tested before the step. With CrocStartY =
  // 100 and CrocEndY = 105 it lands on its limit and jumps back each tick; CrocEndY = 106 leaves
  // room for a step.
  if (form.HasCroc && Add(form.CrocStartY, 5) >= form.CrocEndY) {
    const std::string start = "CrocStartY + 5 = " + std::to_string(Add(form.CrocStartY, 5));
    const std::string end = "CrocEndY = " + std::to_string(form.CrocEndY);
    Fault(out, croc + 2,
          {"the crocodile stands still: " + start + " is not above " + end,
           "Das Krokodil steht still: " + start + " liegt nicht über " + end});
  }
  const int snake = SectionLines(LevelSection::Snake).firstValueLine;
  // The comparison is strict, unlike the crocodile's, because a snake exactly at SnakeEndY still
  // steps once. SnakeStartY = 105 with SnakeEndY = 100 passes; with SnakeEndY = 101 the top 100 is
  // already past the limit.
  if (form.HasSnake && Sub(form.SnakeStartY, 5) < form.SnakeEndY) {
    const std::string start = "SnakeStartY - 5 = " + std::to_string(Sub(form.SnakeStartY, 5));
    const std::string end = "SnakeEndY = " + std::to_string(form.SnakeEndY);
    Fault(out, snake + 3,
          {"the snake stands still: " + start + " is above " + end,
           "Die Schlange steht still: " + start + " liegt über " + end});
  }
  return out;
}

// The reach must have been worked out for this same form: the form tells which parts exist, the
// reach which of them the player gets to.
Findings CheckReach(const TForm1& form, const PlayerReach& reach) {
  Findings out;
  for (int n = 1; n <= TForm1::kDots; ++n) {
    // Dots count from 1, the dotEaten entries from 0.
    if (!reach.dotEaten[static_cast<std::size_t>(n - 1)]) {
      const Words dot = Numbered(kDot, n);
      Fault(out, LevelDotLine(n),
            {dot.english + " can never be eaten", dot.german + " kann nie gegessen werden"},
            FindingKind::UnreachableDot);
    }
  }
  if (form.l.Visible() && !reach.pickupTaken) {
    Fault(out, SectionLines(LevelSection::ExtraLife).firstValueLine,
          {"the extra-life pickup can never be taken", "Das Extraleben kann nie geholt werden"});
  }
  // One flag stands for the pair of pads, so there is a single finding, on the first pad's line.
  if (form.bi.Enabled() && !reach.padUsed) {
    Fault(
        out, SectionLines(LevelSection::Pads).firstValueLine,
        {"the teleporter pads can never be reached", "Die Teleporterfelder sind nie zu erreichen"});
  }
  return out;
}

}  // namespace korvalo::levels
