// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "levels/play_report.h"

#include <array>
#include <cstdio>
#include <sstream>

namespace korvalo::levels {

namespace {

constexpr std::array<const char*, 5> kEndNames{"running", "won", "game over", "left the window",
                                               "until tick"};

// A JSON string: quotes, backslashes and control characters escaped; UTF-8 passes as it is.
std::string Quoted(const std::string& text) {
  std::string out = "\"";
  for (const char c : text) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (static_cast<unsigned char>(c) < 0x20) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
      out += escaped;
    } else {
      out += c;
    }
  }
  return out + "\"";
}

std::string Json(const Position& p) {
  return "{\"x\":" + std::to_string(p.x) + ",\"y\":" + std::to_string(p.y) + "}";
}

std::string Json(const std::optional<Position>& p) {
  return p ? Json(*p) : "null";
}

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

std::string PlayResultJson(const PlayResult& r) {
  std::ostringstream out;
  out << "{\"won\":" << (r.end == PlayEnd::Won ? "true" : "false")
      << ",\"ended\":" << Quoted(EndName(r.end)) << ",\"tick\":" << r.tick
      << ",\"steps\":" << r.steps << ",\"lives\":" << r.lives << ",\"score\":" << r.score
      << ",\"display_score\":" << r.displayScore << ",\"level\":" << r.level
      << ",\"dots_left\":" << r.dotsLeft << ",\"player\":" << Json(r.player)
      << ",\"enemies\":" << Json(r.enemies) << ",\"dots\":" << Json(r.dots);
  out << ",\"crocodile\":" << Json(r.crocodile) << ",\"snake\":" << Json(r.snake)
      << ",\"keys_played\":" << r.keysPlayed << ",\"keys_total\":" << r.keysTotal
      << ",\"messages\":[";
  for (std::size_t i = 0; i < r.messages.size(); ++i)
    out << (i ? "," : "") << Quoted(r.messages[i]);
  out << "]}";
  return out.str();
}

std::string PlayResultText(const std::string& level, const PlayResult& r) {
  std::ostringstream out;
  out << level << ": " << (r.end == PlayEnd::UntilTick ? "ran until" : EndName(r.end) + " at")
      << " tick " << r.tick << " (" << r.steps << " steps of the player)\n";
  out << "lives " << r.lives << ", score " << r.score << " (the row shows " << r.displayScore
      << "), level " << r.level << ", dots left " << r.dotsLeft << "\n";
  out << "player " << Text(r.player);
  for (std::size_t i = 0; i < r.enemies.size(); ++i) {
    out << ", enemy " << i + 1 << " " << Text(r.enemies[i]);
  }
  if (r.crocodile) out << ", crocodile " << Text(*r.crocodile);
  if (r.snake) out << ", snake " << Text(*r.snake);
  out << "\nkeys played " << r.keysPlayed << " of " << r.keysTotal << "\n";
  for (const std::string& m : r.messages) out << "message: " << m << "\n";
  return out.str();
}

}  // namespace korvalo::levels
