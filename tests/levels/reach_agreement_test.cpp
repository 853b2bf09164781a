// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The level engine's reach walk promises what the game will do: every place it calls reachable
// is one the player gets to in the real game, and a level the solver wins has no dot the walk
// calls uneatable. Here the walk's places are walked through the game's own player tick, with
// the enemies held still and out of the way, on the shipped levels and on generated ones. If a
// box of the game and the walk's idea of it ever part, these tests see it.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "dialogs/headless_form.h"
#include "game/figures.h"
#include "game/level_file.h"
#include "levels/key_script.h"
#include "levels/player_reach.h"
#include "levels/replay.h"
#include "platform/key_codes.h"

namespace korvalo::levels {
namespace {

std::string ShippedLevel(int n) {
  return std::string(KORVALO_GAME_DATA_DIR) + "/lev" + std::to_string(n) + ".kvl";
}

std::vector<std::string> LinesOf(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return SplitLevelText(text.str());
}

// The key that sets each of the player's eight moves.
std::uint16_t KeyOf(Move m) {
  struct Entry {
    Move move;
    std::uint16_t key;
  };
  constexpr Entry kKeys[] = {{{-kPlayerStep, -kPlayerStep}, VK_HOME},
                             {{0, -kPlayerStep}, VK_UP},
                             {{kPlayerStep, -kPlayerStep}, VK_PRIOR},
                             {{-kPlayerStep, 0}, VK_LEFT},
                             {{kPlayerStep, 0}, VK_RIGHT},
                             {{-kPlayerStep, kPlayerStep}, VK_END},
                             {{0, kPlayerStep}, VK_DOWN},
                             {{kPlayerStep, kPlayerStep}, VK_NEXT}};
  for (const Entry& e : kKeys) {
    if (e.move.dx == m.dx && e.move.dy == m.dy) return e.key;
  }
  ADD_FAILURE() << "no key moves by " << m.dx << "," << m.dy;
  return 0;
}

// A laid-out level whose enemies stand still far outside the window.
struct StillLevel {
  explicit StillLevel(const std::vector<std::string>& lines) {
    form.Memo1.Replace(lines);
    form.LayOutLevel();
  }
  void HoldEnemiesAway() {
    form.Enemy1X = form.Enemy1Y = -10000;
    form.Enemy2X = form.Enemy2Y = -10000;
  }
  HeadlessForm headless;
  TForm1& form = headless.form;
};

// What a tour of the walk's places through the game found.
struct Tour {
  int placesWalked = 0;
  int placesLeftOut = 0;  // entered by a pad's jump only, or from such a place
  std::vector<std::string> disagreements;
  std::vector<bool> dotEaten = std::vector<bool>(TForm1::kDots, false);
};

// Every place of the walk with a step from an earlier one is visited depth first through the
// game's player tick: a key sets the move, the tick steps, and the player must stand where the
// walk says; then back the same way. The first earlier neighbour is the way in, so the walk's
// order makes a tree rooted at the start. The pads' jumps are left to the game's own tests.
Tour WalkThroughTheGame(TForm1& form, const PlayerReach& reach) {
  // A pad's landing is entered by the jump, wherever the walls lie; no step leads there.
  auto landing = [&](PlayerPlace p) {
    return form.bi.Enabled() && ((p.x == form.Image1.Left() && p.y == form.Image1.Top()) ||
                                 (p.x == form.Image2.Left() && p.y == form.Image2.Top()));
  };
  Tour tour;
  const std::vector<PlayerPlace>& places = reach.places;
  std::map<std::pair<std::int32_t, std::int32_t>, std::size_t> indexOf;
  for (std::size_t i = 0; i < places.size(); ++i) indexOf[{places[i].x, places[i].y}] = i;
  std::vector<std::vector<std::pair<std::size_t, Move>>> children(places.size());
  std::vector<bool> hasWayIn(places.size(), false);
  for (std::size_t i = 1; i < places.size(); ++i) {
    if (landing(places[i])) continue;
    std::size_t from = i;
    Move by{};
    for (const Move m : kPlayerMoves) {
      const auto it = indexOf.find({places[i].x - m.dx, places[i].y - m.dy});
      if (it != indexOf.end() && it->second < from) {
        from = it->second;
        by = m;
      }
    }
    if (from < i) children[from].push_back({i, by});
  }

  auto stepAndExpect = [&](Move m, PlayerPlace want) {
    form.FormKeyDown(KeyOf(m));
    form.Timer1Timer();
    if (form.PlayerX != want.x || form.PlayerY != want.y) {
      tour.disagreements.push_back(
          "moving by " + std::to_string(m.dx) + "," + std::to_string(m.dy) + " toward " +
          std::to_string(want.x) + "," + std::to_string(want.y) + " the game stands at " +
          std::to_string(form.PlayerX) + "," + std::to_string(form.PlayerY));
      return false;
    }
    return true;
  };

  form.PlayerX = places.front().x;
  form.PlayerY = places.front().y;
  hasWayIn[0] = true;
  // (place, next child to visit)
  std::vector<std::pair<std::size_t, std::size_t>> stack{{0, 0}};
  while (!stack.empty() && tour.disagreements.size() < 5) {
    auto& [at, next] = stack.back();
    if (next < children[at].size()) {
      const auto [child, by] = children[at][next++];
      hasWayIn[child] = true;
      if (!stepAndExpect(by, places[child])) {
        form.PlayerX = places[at].x;  // carry on from where the walk stands
        form.PlayerY = places[at].y;
        continue;
      }
      stack.push_back({child, 0});
    } else {
      const std::size_t leaving = at;
      stack.pop_back();
      if (stack.empty()) break;
      const Move by = [&] {
        for (const auto& [c, m] : children[stack.back().first]) {
          if (c == leaving) return Move{-m.dx, -m.dy};
        }
        return Move{};
      }();
      if (!stepAndExpect(by, places[stack.back().first])) {
        form.PlayerX = places[stack.back().first].x;
        form.PlayerY = places[stack.back().first].y;
      }
    }
  }
  for (std::size_t i = 0; i < places.size(); ++i) {
    (hasWayIn[i] ? tour.placesWalked : tour.placesLeftOut) += 1;
  }
  for (int n = 1; n <= TForm1::kDots; ++n) {
    tour.dotEaten[static_cast<std::size_t>(n - 1)] = !form.Dot(n).Visible();
  }
  return tour;
}

// The walk and the game on one laid-out level; `what` names it in a failure.
void ExpectTheGameGoesWhereTheWalkSays(StillLevel& level, const std::string& what) {
  TForm1& form = level.form;
  std::vector<bool> dotThere(TForm1::kDots);
  for (int n = 1; n <= TForm1::kDots; ++n) {
    dotThere[static_cast<std::size_t>(n - 1)] = form.Dot(n).Visible();
  }
  const PlayerReach reach = ExplorePlayerMoves(form);
  level.HoldEnemiesAway();
  const Tour tour = WalkThroughTheGame(form, reach);

  EXPECT_TRUE(tour.disagreements.empty()) << what << ": " << tour.disagreements.front();
  // Without the pads every place is a chain of steps from the start.
  if (!reach.padUsed) {
    EXPECT_EQ(tour.placesLeftOut, 0) << what;
  }
  for (std::size_t d = 0; d < dotThere.size(); ++d) {
    if (!dotThere[d]) continue;
    // A dot the game ate on the tour is one the walk calls eatable; without the pads the tour
    // stood on every place the walk knows, so it ate every dot the walk calls eatable.
    if (tour.dotEaten[d]) {
      EXPECT_TRUE(reach.dotEaten[d]) << what << ": dot " << d + 1;
    }
    if (!reach.padUsed && tour.disagreements.empty()) {
      EXPECT_EQ(tour.dotEaten[d], reach.dotEaten[d]) << what << ": dot " << d + 1;
    }
  }
}

TEST(ReachAgreement, EveryPlaceTheWalkFindsOnTheShippedLevelsIsReachedInTheGame) {
  for (int n = 1; n <= 10; ++n) {
    StillLevel level(LinesOf(ShippedLevel(n)));
    ExpectTheGameGoesWhereTheWalkSays(level, "lev" + std::to_string(n));
  }
}

// The shipped levels with their walls, traps, pickup, start and the wall inset moved at random:
// walls across the whole field, of every length, lying and standing.
TEST(ReachAgreement, EveryPlaceTheWalkFindsOnGeneratedLevelsIsReachedInTheGame) {
  std::mt19937 random(25);
  auto in = [&](int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(random);
  };
  for (int run = 0; run < 300; ++run) {
    StillLevel level(LinesOf(ShippedLevel(run % 10 + 1)));
    TForm1& form = level.form;
    for (int k = 0, moved = in(1, 12); k < moved; ++k) {
      const bool lying = in(0, 1) == 0;
      const int length = in(5, 200), thickness = in(2, 12);
      form.Shape(in(1, TForm1::kWalls))
          .SetBounds(
              {in(0, 550), in(30, 350), lying ? length : thickness, lying ? thickness : length});
    }
    if (in(0, 1) == 0) form.tf.SetBounds({in(0, 540), in(30, 340), in(5, 30), in(5, 30)});
    if (in(0, 2) == 0) form.l.SetBounds({in(0, 540), in(30, 340), 15, 15});
    form.WallInset = in(-2, 4);
    // A start in a wall or a trap is a fault of its own, which the check reports; the player
    // could never step back onto it.
    auto startBlocked = [&] {
      const std::int32_t x = form.PlayerStartX, y = form.PlayerStartY;
      const Box traps = BoxOf(x, y, kPlayerReachOfEnemiesAndTraps);
      if (Touches(traps, form.tf.Bounds())) return true;
      if (form.tf2.Visible() && Touches(traps, form.tf2.Bounds())) return true;
      for (int n = 1; n <= TForm1::kWalls; ++n) {
        if (Touches(PlayerWallBox(x, y, form.WallInset), form.Shape(n).Bounds())) return true;
      }
      return false;
    };
    do {
      form.PlayerStartX = in(10, 540);
      form.PlayerStartY = in(30, 340);
    } while (startBlocked());
    ExpectTheGameGoesWhereTheWalkSays(level, "generated level " + std::to_string(run));
    if (::testing::Test::HasFailure()) return;  // one level's story is enough to read
  }
}

// The shipped solutions were found by the solver and win; a level it wins is one where the walk
// calls every dot eatable.
TEST(ReachAgreement, WhereTheSolverWinsTheWalkCallsEveryDotEatable) {
  for (int n = 1; n <= 10; ++n) {
    const std::string level = ShippedLevel(n);
    const std::string keys =
        std::string(KORVALO_GAME_DATA_DIR) + "/solutions/lev" + std::to_string(n) + ".keys";
    PlayOptions blind;
    blind.paint = false;
    const PlayResult played = Play(level, ReadKeyScript(keys), blind);
    ASSERT_EQ(played.end, PlayEnd::Won) << level;

    StillLevel laidOut(LinesOf(level));
    const PlayerReach reach = ExplorePlayerMoves(laidOut.form);
    for (int d = 1; d <= TForm1::kDots; ++d) {
      if (laidOut.form.Dot(d).Visible()) {
        EXPECT_TRUE(reach.dotEaten[static_cast<std::size_t>(d - 1)]) << level << ": dot " << d;
      }
    }
  }
}

}  // namespace
}  // namespace korvalo::levels
