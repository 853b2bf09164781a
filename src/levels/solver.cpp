// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "levels/solver.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <optional>
#include <random>
#include <unordered_map>
#include <vector>

#include "game/figures.h"
#include "levels/game_snapshot.h"
#include "levels/place_graph.h"
#include "levels/replay_game.h"

namespace korvalo::levels {

namespace {

constexpr std::uint16_t kKeep = 0xFFFF;  // no key on this tick
constexpr std::uint16_t kStop = 'S';     // any key that is not a step stops the player

struct Action {
  std::uint16_t key;
  std::int32_t dx, dy;
};
constexpr std::int32_t S = kPlayerStep;
constexpr std::array<Action, 10> kActions{{{kKeep, 0, 0},
                                           {VK_LEFT, -S, 0},
                                           {VK_RIGHT, S, 0},
                                           {VK_UP, 0, -S},
                                           {VK_DOWN, 0, S},
                                           {VK_HOME, -S, -S},
                                           {VK_PRIOR, S, -S},
                                           {VK_END, -S, S},
                                           {VK_NEXT, S, S},
                                           {kStop, 0, 0}}};

// The ranking of a state, lower is better: a dot is worth more than any way to the next one; an
// enemy near costs by how near it is; the extra life is left where it lies.
constexpr double kPerDot = 10000;
constexpr double kPerMove = 10;
constexpr double kExtraLifeTaken = 3 * kPerDot;

struct Node {
  ReplayState state;
  int parent;
  std::uint16_t key;
  double rank;
};

// How a node was reached, kept for every tick to write the script at the end.
struct Step {
  int parent;
  std::uint16_t key;
};

double EnemyNearness(const TForm1& f, std::int32_t x, std::int32_t y, const SolveOptions& o) {
  const std::int32_t d = std::max(std::abs(x - f.PlayerX), std::abs(y - f.PlayerY));
  return d < o.enemyNear ? (o.enemyNear - d) * o.costPerPixelTooNear : 0;
}

double Rank(const TForm1& f, const GameSnapshot& s, const PlaceGraph& places,
            const PlaceGraph::DotExtras& detours, bool hadExtraLife, const SolveOptions& o) {
  double rank = s.DotsLeft() * kPerDot;
  const int moves = places.MovesToNearestDot(s.PlayerX, s.PlayerY, s.dotsShown, detours);
  rank += (moves == PlaceGraph::kFar ? 1000 : moves) * kPerMove;
  rank += EnemyNearness(f, f.Enemy1X, f.Enemy1Y, o);
  if (f.HasEnemy2 == 1) rank += EnemyNearness(f, f.Enemy2X, f.Enemy2Y, o);
  if (hadExtraLife && !s.extraLifeShown) rank += kExtraLifeTaken;
  return rank;
}

// Seed 0 takes the way to the nearest dot; another seed counts the way to each dot up to `most`
// moves longer, a different amount for each dot, so that the beam goes round the maze in
// another order.
//
// The engine's numbers are the standard's own, but how a distribution turns them into a range is
// each library's: a seed must give the same detours, and so the same keys, in the browser as on
// the desktop. So the range is taken here, as GCC's library takes it (a multiplication, and a
// number drawn again where it would favour some values), and the desktop's seeds keep their ways.
int Below(std::mt19937& random, std::uint32_t count) {
  std::uint64_t product = std::uint64_t{random()} * count;
  if (static_cast<std::uint32_t>(product) < count) {
    const std::uint32_t threshold = (0u - count) % count;
    while (static_cast<std::uint32_t>(product) < threshold) product = std::uint64_t{random()} * count;
  }
  return static_cast<int>(product >> 32);
}

PlaceGraph::DotExtras Detours(std::uint32_t seed, int most) {
  PlaceGraph::DotExtras extra{};
  if (seed == 0 || most <= 0) return extra;
  std::mt19937 random(seed);
  for (int& e : extra) e = Below(random, static_cast<std::uint32_t>(most) + 1);
  return extra;
}

// The keys that led to a win at `wonTick` from node `node` of the tick before, with `lastKey`.
KeyScript ScriptOf(const std::vector<std::vector<Step>>& history, int node, std::int32_t wonTick,
                   std::uint16_t lastKey) {
  KeyScript script;
  if (lastKey != kKeep) script.keys.push_back({wonTick, lastKey, 0});
  for (std::int32_t t = wonTick - 1; t >= 1; --t) {
    const Step& step = history[static_cast<std::size_t>(t - 1)][static_cast<std::size_t>(node)];
    if (step.key != kKeep) script.keys.push_back({t, step.key, 0});
    node = step.parent;
  }
  std::reverse(script.keys.begin(), script.keys.end());
  return script;
}

// Keeps the best `beamWidth` of the ranked states, at most `statesPerCell` of them with the player
// in the same square of the maze and the same dots eaten, so that the beam spreads over the maze
// instead of crowding where an enemy bars the nearest dot.
void KeepSpread(std::vector<Node>& ranked, const SolveOptions& o) {
  std::unordered_map<std::uint64_t, int> inCell;
  std::size_t kept = 0;
  for (std::size_t i = 0; i < ranked.size() && kept < static_cast<std::size_t>(o.beamWidth); ++i) {
    const GameSnapshot& s = ranked[i].state.game;
    const auto cellX = static_cast<std::uint16_t>(s.PlayerX / o.cellSide);
    const auto cellY = static_cast<std::uint16_t>(s.PlayerY / o.cellSide);
    const std::uint64_t cell =
        (std::uint64_t{cellX} << 48) | (std::uint64_t{cellY} << 32) | s.dotsShown;
    if (++inCell[cell] > o.statesPerCell) continue;
    if (kept != i) ranked[kept] = std::move(ranked[i]);
    ++kept;
  }
  ranked.resize(kept);
}

class BeamSearch {
 public:
  BeamSearch(const std::string& level, const SolveOptions& options)
      : options_(options),
        game_(level, nullptr),
        places_(game_.Form()),
        detours_(Detours(options.seed, options.detour)),
        hadExtraLife_(game_.Form().l.Visible()) {
    game_.Step();  // tick 0: the level has begun, nothing is due yet
    // The score row only shows the score; redrawing its digits on every tick would take half the
    // search's time. The script found is checked on the whole game afterwards.
    game_.Form().Timer3.SetEnabled(false);
    beam_.push_back({game_.Save(), -1, kKeep, 0});
    fewestDotsLeft_ = beam_.front().state.game.DotsLeft();
  }

  Solution Run() {
    for (tick_ = 1; tick_ <= options_.maxTicks; ++tick_) {
      if (options_.cancel != nullptr && options_.cancel->load(std::memory_order_relaxed)) {
        Solution stopped = Attempt();
        stopped.cancelled = true;
        return stopped;
      }
      if (std::optional<Solution> won = Expand()) return *won;
      Select();
      if (beam_.empty()) break;
      const int dotsLeft = beam_.front().state.game.DotsLeft();
      if (dotsLeft < fewestDotsLeft_) {
        fewestDotsLeft_ = dotsLeft;
        lastDotTick_ = tick_;
      }
      if (tick_ - lastDotTick_ > options_.stuckTicks) break;
      if (options_.progress && options_.progressEvery > 0 && tick_ % options_.progressEvery == 0) {
        options_.progress({options_.seed, tick_, fewestDotsLeft_});
      }
    }
    return Attempt();
  }

 private:
  // Every state of the beam tries to keep on and every other key at this tick.
  std::optional<Solution> Expand() {
    TForm1& form = game_.Form();
    children_.clear();
    seen_.clear();
    for (std::size_t i = 0; i < beam_.size(); ++i) {
      const GameSnapshot& from = beam_[i].state.game;
      for (const Action& a : kActions) {
        if (a.key != kKeep && a.dx == from.PlayerDX && a.dy == from.PlayerDY) {
          continue;  // the same as keeping on
        }
        game_.Restore(beam_[i].state);
        const std::uint16_t pressed[1] = {a.key};
        game_.Step(a.key == kKeep ? std::span<const std::uint16_t>() : std::span(pressed));
        if (form.Lives < from.Lives) continue;  // a life lost
        if (game_.End() == PlayEnd::Won) {
          return Solution{true, ScriptOf(history_, static_cast<int>(i), tick_, a.key), tick_, 0,
                          options_.seed};
        }
        if (game_.End() != PlayEnd::Running) continue;
        Node child{game_.Save(), static_cast<int>(i), a.key, 0};
        const GameSnapshot& after = child.state.game;
        child.rank = Rank(form, after, places_, detours_, hadExtraLife_, options_);
        const auto [it, added] = seen_.try_emplace(after.PlayHash(), children_.size());
        if (added || !children_[it->second].state.game.SamePlay(after)) {
          children_.push_back(std::move(child));  // new, or a rare clash of hashes: keep both
        } else if (child.rank < children_[it->second].rank) {
          children_[it->second] = std::move(child);
        }
      }
    }
    return std::nullopt;
  }

  // The most promising attempt so far: the best state of the last tick with any.
  Solution Attempt() {
    while (!history_.empty() && history_.back().empty()) history_.pop_back();
    const auto last = static_cast<std::int32_t>(history_.size());
    return Solution{false, ScriptOf(history_, 0, last + 1, kKeep), last, fewestDotsLeft_,
                    options_.seed};
  }

  void Select() {
    std::stable_sort(children_.begin(), children_.end(),
                     [](const Node& a, const Node& b) { return a.rank < b.rank; });
    KeepSpread(children_, options_);
    std::vector<Step> steps;
    steps.reserve(children_.size());
    for (const Node& c : children_) steps.push_back({c.parent, c.key});
    history_.push_back(std::move(steps));
    beam_.swap(children_);
  }

  const SolveOptions& options_;
  ReplayGame game_;
  const PlaceGraph places_;
  const PlaceGraph::DotExtras detours_;
  const bool hadExtraLife_;

  std::int32_t tick_ = 0;
  std::vector<Node> beam_, children_;
  std::unordered_map<std::size_t, std::size_t> seen_;
  std::vector<std::vector<Step>> history_;  // history_[t - 1]: how each node of tick t was reached
  int fewestDotsLeft_ = 0;
  std::int32_t lastDotTick_ = 0;
};

}  // namespace

Solution Solve(const std::string& level, const SolveOptions& options) {
  return BeamSearch(level, options).Run();
}

Solution SolveTrying(const std::string& level, SolveOptions options, int tries,
                     const std::function<void(const Solution&)>& gaveUp) {
  Solution solution;
  for (int t = 0; t < tries; ++t, ++options.seed) {
    solution = Solve(level, options);
    if (solution.won || solution.cancelled) break;
    if (gaveUp) gaveUp(solution);
  }
  return solution;
}

}  // namespace korvalo::levels
