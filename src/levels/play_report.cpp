// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "levels/play_report.h"

#include <array>

#include "levels/json_text.h"

namespace korvalo::levels {

namespace {

// EndName uses the enum's value as the index, so these names must follow the order of PlayEnd, and
// a new end needs a name here or the lookup runs past the array.
constexpr std::array<const char*, 5> kEndNames{"running", "won", "game over", "left the window",
                                               "until tick"};

std::string Json(const Position& p) {
  return "{\"x\":" + std::to_string(p.x) + ",\"y\":" + std::to_string(p.y) + "}";
}

// A missing position becomes null, so its key is still written with a value.
std::string Json(const std::optional<Position>& p) {
  return p ? Json(*p) : "null";
}

// The comma goes before each item but the first, so an empty list gives [].
std::string Json(const std::vector<Position>& list) {
  std::string out = "[";
  for (std::size_t i = 0; i < list.size(); ++i) out += (i ? "," : "") + Json(list[i]);
  return out + "]";
}

std::string Text(const Position& p) {
  return std::to_string(p.x) + "," + std::to_string(p.y);
}

}  // namespace

std::string EndName(PlayEnd end) {
  return kEndNames[static_cast<std::size_t>(end)];
}

// Only the end's name and the messages pass through JsonQuoted; the other values are numbers,
// booleans, null, or objects and lists of numbers, which need no escaping.
std::string PlayResultJson(const PlayResult& r) {
  using std::to_string;
  std::string out = "{\"won\":";
  out += r.end == PlayEnd::Won ? "true" : "false";
  out += ",\"ended\":" + JsonQuoted(EndName(r.end)) + ",\"tick\":" + to_string(r.tick);
  out += ",\"steps\":" + to_string(r.steps) + ",\"lives\":" + to_string(r.lives);
  out += ",\"score\":" + to_string(r.score) + ",\"display_score\":" + to_string(r.displayScore);
  out += ",\"level\":" + to_string(r.level) + ",\"dots_left\":" + to_string(r.dotsLeft);
  out += ",\"player\":" + Json(r.player) + ",\"enemies\":" + Json(r.enemies);
  out += ",\"dots\":" + Json(r.dots) + ",\"crocodile\":" + Json(r.crocodile);
  out += ",\"snake\":" + Json(r.snake) + ",\"keys_played\":" + to_string(r.keysPlayed);
  out += ",\"keys_total\":" + to_string(r.keysTotal) + ",\"messages\":[";
  for (std::size_t i = 0; i < r.messages.size(); ++i) {
    out += (i ? "," : "") + JsonQuoted(r.messages[i]);
  }
  return out + "]}";
}

std::string PlayResultText(const std::string& level, const PlayResult& r) {
  using std::to_string;
  std::string out = level + ": ";
  // UntilTick gives "ran until tick 500", where a win gives "won at tick 500".
  out += r.end == PlayEnd::UntilTick ? "ran until" : EndName(r.end) + " at";
  out += " tick " + to_string(r.tick) + " (" + to_string(r.steps) + " steps of the player)\n";
  out += "lives " + to_string(r.lives) + ", score " + to_string(r.score) + " (the row shows " +
         to_string(r.displayScore) + "), level " + to_string(r.level) + ", dots left " +
         to_string(r.dotsLeft) + "\n";
  out += "player " + Text(r.player);
  for (std::size_t i = 0; i < r.enemies.size(); ++i) {
    // Enemies are counted from 1 for the reader, so index 0 is enemy 1.
    out += ", enemy " + to_string(i + 1) + " " + Text(r.enemies[i]);
  }
  // An absent crocodile or snake is left out here, while PlayResultJson writes null for it.
  if (r.crocodile) out += ", crocodile " + Text(*r.crocodile);
  if (r.snake) out += ", snake " + Text(*r.snake);
  out += "\nkeys played " + to_string(r.keysPlayed) + " of " + to_string(r.keysTotal) + "\n";
  // Messages are added as they are, so one that holds a line break takes more than one line of the
  // report.
  for (const std::string& m : r.messages) out += "message: " + m + "\n";
  return out;
}

}  // namespace korvalo::levels
