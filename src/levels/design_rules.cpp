// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "levels/design_rules.h"

#include <algorithm>
#include <cctype>
#include <cstdint>

#include "game/level_file.h"
#include "levels/player_reach.h"

namespace korvalo::kvl {

namespace {

// The checker's own geometry, in 64 bits so that far-away values never wrap.
struct Area {
  std::int64_t left, top, right, bottom;
};
Area AreaOf(const Rect& r) {
  return {r.Left, r.Top, std::int64_t{r.Left} + r.Width, std::int64_t{r.Top} + r.Height};
}
bool Within(const Area& a, const Area& outer) {
  return a.left >= outer.left && a.top >= outer.top && a.right <= outer.right &&
         a.bottom <= outer.bottom;
}
bool Meets(const Area& a, const Area& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}
// Wholly outside the window, where nothing of the game ever comes.
bool Parked(const Area& a) {
  const Area w = AreaOf(kWindow);
  return a.right <= w.left || a.left >= w.right || a.bottom <= w.top || a.top >= w.bottom;
}

Rect Sprite(std::int32_t x, std::int32_t y) {
  return {x, y, 15, 15};
}

std::string Numbered(const char* prefix, int n) {
  return prefix + std::to_string(n);
}

std::string Normalised(const std::string& text) {
  std::string s;
  for (char c : text) {
    if (c != ' ' && c != '\t') s += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  }
  return s;
}

void Fault(Findings& out, int line, std::string text) {
  out.push_back({Severity::Fault, line, std::move(text)});
}

// The parts of a laid-out level whose place matters, with the line their place starts on.
struct Part {
  std::string name;
  int line;
  Rect box;
  bool mayPark;
};

std::vector<Part> PlacedParts(const TForm1& form) {
  std::vector<Part> parts;
  for (int n = 1; n <= TForm1::kDots; ++n) {
    parts.push_back({Numbered("dot p", n), LevelDotLine(n), form.Dot(n).Bounds(), false});
  }
  parts.push_back({"trap tf", kLevelTrapLine, form.tf.Bounds(), true});
  parts.push_back({"the player's start", kLevelPlayerLine,
                   Sprite(form.PlayerStartX, form.PlayerStartY), false});
  parts.push_back({"the first enemy's start", kLevelEnemy1Line,
                   Sprite(form.Enemy1StartX, form.Enemy1StartY), false});
  auto optional = [&](LevelSection section, bool on, const char* name, int index, Rect box) {
    if (on) parts.push_back({name, SectionLines(section).firstValueLine + index, box, false});
  };
  optional(LevelSection::Enemy2, form.HasEnemy2, "the second enemy's start", 0,
           Sprite(form.Enemy2StartX, form.Enemy2StartY));
  optional(LevelSection::ExtraLife, form.l.Visible(), "the extra-life pickup", 0, form.l.Bounds());
  optional(LevelSection::Pads, form.bi.Enabled(), "the first teleporter pad", 0,
           form.Image1.Bounds());
  optional(LevelSection::Pads, form.bi.Enabled(), "the second teleporter pad", 2,
           form.Image2.Bounds());
  optional(LevelSection::Trap2, form.tf2.Visible(), "trap tf2", 0, form.tf2.Bounds());
  return parts;
}

// The column a patrolling mover walks, from the highest to the lowest pixel row it covers.
struct Patrol {
  const char* name;
  int line;
  std::int64_t x, width, top, bottom;
};

std::vector<Patrol> Patrols(const TForm1& form) {
  std::vector<Patrol> patrols;
  if (form.HasCroc) {
    // Walks down from its start and from CrocStartY + 5 until its top reaches CrocEndY.
    const std::int64_t highest =
        std::min<std::int64_t>(form.CrocY, std::int64_t{form.CrocStartY} + 5);
    const std::int64_t lowest = std::max<std::int64_t>(form.CrocY, std::int64_t{form.CrocEndY} + 4);
    patrols.push_back({"the crocodile", SectionLines(LevelSection::Crocodile).firstValueLine,
                       form.CrocX, 24, highest, lowest + 83});
  }
  if (form.HasSnake) {
    // Climbs from its start and from SnakeStartY - 5 until its top passes SnakeEndY.
    const std::int64_t highest =
        std::min<std::int64_t>(form.SnakeY, std::int64_t{form.SnakeEndY} - 5);
    const std::int64_t lowest =
        std::max<std::int64_t>(form.SnakeY, std::int64_t{form.SnakeStartY} - 5);
    patrols.push_back({"the snake", SectionLines(LevelSection::Snake).firstValueLine, form.SnakeX,
                       10, highest, lowest + 50});
  }
  return patrols;
}

}  // namespace

Findings CheckTags(const std::vector<std::string>& lines) {
  Findings out;
  for (const LevelSectionLines& s : kLevelSections) {
    const auto at = static_cast<std::size_t>(s.tagLine);
    const std::string text = at < lines.size() ? lines[at] : std::string();
    if (text != s.tag && Normalised(text) == s.tag) {
      Fault(out, s.tagLine,
            "'" + text + "' is not the tag \"" + s.tag +
                "\" (letter case and blanks count), so this part is off");
    }
  }
  return out;
}

Findings CheckWalls(const TForm1& form) {
  Findings out;
  for (int n = kFirstPlacedWall; n <= kLastPlacedWall; ++n) {
    const Rect& r = form.Shape(n).Bounds();
    const Area a = AreaOf(r);
    const std::string name = Numbered("Shape", n);
    if (Parked(a)) {
      out.push_back({Severity::Parked, LevelWallLine(n), name});
    } else if (r.Width <= 0 || r.Height <= 0) {
      Fault(out, LevelWallLine(n),
            name + " is " + std::to_string(r.Width) + " x " + std::to_string(r.Height) +
                ": unseen, yet it can still stop whatever touches its edge");
    } else if (!Meets(a, AreaOf(kPlayfield))) {
      Fault(out, LevelWallLine(n),
            name + " lies in the border, neither in the playfield nor parked outside the window");
    }
  }
  return out;
}

Findings CheckPlacement(const TForm1& form) {
  Findings out;
  const Area field = AreaOf(kPlayfield);
  for (const Part& p : PlacedParts(form)) {
    const Area a = AreaOf(p.box);
    if (p.mayPark && Parked(a)) {
      out.push_back({Severity::Parked, p.line, p.name});
    } else if (!Within(a, field)) {
      Fault(out, p.line, p.name + " is not wholly inside the playfield (x 17..547, y 17..342)");
    }
  }
  for (int n = 1; n <= TForm1::kBlocks; ++n) {
    const Area a = AreaOf(form.Block(n).Bounds());
    if (Parked(a)) {
      out.push_back({Severity::Parked, LevelBlockLine(n), Numbered("blo", n)});
    } else if (!Meets(a, field)) {
      Fault(out, LevelBlockLine(n),
            Numbered("block blo", n) + " lies in the border, where no enemy comes");
    }
  }
  for (const Patrol& p : Patrols(form)) {
    if (p.x < field.left || p.x + p.width > field.right) {
      Fault(out, p.line, std::string(p.name) + "'s column is not inside the playfield");
    }
    if (p.bottom <= field.top || p.top >= field.bottom) {
      Fault(out, p.line, std::string(p.name) + " never comes into the playfield");
    }
  }
  return out;
}

Findings CheckStarts(const TForm1& form) {
  Findings out;
  const std::int32_t px = form.PlayerStartX, py = form.PlayerStartY;
  const Box playerWallBox = BoxAround(px, py, form.WallInset, form.WallInset, 11, 11);
  const Box playerTrapBox = BoxAround(px, py, -2, -2, 12, 12);
  for (int n = 1; n <= TForm1::kWalls; ++n) {
    if (Touches(playerWallBox, form.Shape(n).Bounds())) {
      Fault(out, kLevelPlayerLine, "the player's start touches the wall " + Numbered("Shape", n));
    }
  }
  if (Touches(playerTrapBox, form.tf.Bounds())) {
    Fault(out, kLevelPlayerLine, "the player's start touches the trap tf");
  }
  if (form.tf2.Visible() && Touches(playerTrapBox, form.tf2.Bounds())) {
    Fault(out, kLevelPlayerLine, "the player's start touches the second trap tf2");
  }

  struct Enemy {
    const char* name;
    bool present;
    int line;
    std::int32_t x, y;
    std::int32_t blockInset;  // enemy 2's block box lies 2 pixels further right and down
  };
  const Enemy enemies[] = {
      {"the first enemy", true, kLevelEnemy1Line, form.Enemy1StartX, form.Enemy1StartY, 1},
      {"the second enemy", form.HasEnemy2 == 1, SectionLines(LevelSection::Enemy2).firstValueLine,
       form.Enemy2StartX, form.Enemy2StartY, 3},
  };
  for (const Enemy& e : enemies) {
    if (!e.present) continue;
    const Box wallBox = BoxAround(e.x, e.y, 1, -2, 12, 12);
    const Box blockBox =
        BoxAround(e.x, e.y, e.blockInset, e.blockInset, e.blockInset + 15, e.blockInset + 15);
    for (int n = 1; n <= TForm1::kWalls; ++n) {
      if (Touches(wallBox, form.Shape(n).Bounds())) {
        Fault(out, e.line,
              std::string(e.name) + "'s start touches the wall " + Numbered("Shape", n));
      }
    }
    for (int n = 1; n <= TForm1::kBlocks; ++n) {
      if (Touches(blockBox, form.Block(n).Bounds())) {
        Fault(out, e.line,
              std::string(e.name) + "'s start touches the block " + Numbered("blo", n));
      }
    }
    // The player's enemy test: both distances within -13 .. 12.
    const Box catchBox = BoxAround(e.x, e.y, -1, -1, 12, 12);
    if (Touches(catchBox, Rect{Sub(px, 2), Sub(py, 2), 14, 14})) {
      Fault(out, e.line, std::string(e.name) + " catches the player at the start");
    }
  }
  return out;
}

Findings CheckPatrols(const TForm1& form) {
  Findings out;
  const int croc = SectionLines(LevelSection::Crocodile).firstValueLine;
  if (form.HasCroc && Add(form.CrocStartY, 5) >= form.CrocEndY) {
    Fault(
        out, croc + 2,
        "the crocodile stands still: CrocStartY + 5 = " + std::to_string(Add(form.CrocStartY, 5)) +
            " is not above CrocEndY = " + std::to_string(form.CrocEndY));
  }
  const int snake = SectionLines(LevelSection::Snake).firstValueLine;
  if (form.HasSnake && Sub(form.SnakeStartY, 5) < form.SnakeEndY) {
    Fault(out, snake + 3,
          "the snake stands still: SnakeStartY - 5 = " + std::to_string(Sub(form.SnakeStartY, 5)) +
              " is above SnakeEndY = " + std::to_string(form.SnakeEndY));
  }
  return out;
}

Findings CheckReach(const TForm1& form, const PlayerReach& reach) {
  Findings out;
  for (int n = 1; n <= TForm1::kDots; ++n) {
    if (!reach.dotEaten[static_cast<std::size_t>(n - 1)]) {
      out.push_back({Severity::Fault, LevelDotLine(n), Numbered("dot p", n) + " can never be eaten",
                     FindingKind::UnreachableDot});
    }
  }
  if (form.l.Visible() && !reach.pickupTaken) {
    Fault(out, SectionLines(LevelSection::ExtraLife).firstValueLine,
          "the extra-life pickup can never be taken");
  }
  if (form.bi.Enabled() && !reach.padUsed) {
    Fault(out, SectionLines(LevelSection::Pads).firstValueLine,
          "the teleporter pads can never be reached");
  }
  return out;
}

}  // namespace korvalo::kvl
