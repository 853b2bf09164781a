// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The editor page's way into the level engine: plain functions over one editing session. Each
// change gives the session's state as JSON, which stays valid until the next call; the bytes,
// the picture and the reachable places are read from the session's memory.
#include <emscripten.h>

#include <cstdint>
#include <string>
#include <variant>

#include "game/level_link.h"
#include "levels/json_text.h"
#include "levels/key_script.h"
#include "levels/replay_game.h"
#include "levels/solver.h"
#include "web_editor/editor_session.h"

namespace {

korvalo::web_editor::EditorSession& Session() {
  static korvalo::web_editor::EditorSession session;
  return session;
}

// The text a call gives: kept until the next call.
const char* Give(std::string text) {
  static std::string given;
  given = std::move(text);
  return given.c_str();
}

// A level's bytes may hold a NUL: they go out with their length.
std::string& Bytes() {
  static std::string bytes;
  return bytes;
}

// The state, with what the page tells its player, if anything, and the item it selects.
const char* State(const std::string& message = {}, int select = -1) {
  std::string state = Session().StateJson();
  state.pop_back();
  return Give(state + ",\"message\":" + korvalo::levels::JsonQuoted(message) +
              ",\"select\":" + std::to_string(select) + "}");
}

}  // namespace

extern "C" {

// How a search stands, told to the page (solve_progress.js) as it goes.
void kve_solve_progress(int seed, int tick, int dotsLeft);

EMSCRIPTEN_KEEPALIVE const char* kve_state() {
  return State();
}

EMSCRIPTEN_KEEPALIVE const char* kve_new() {
  Session().New();
  return State();
}

EMSCRIPTEN_KEEPALIVE const char* kve_open(const char* bytes, int size) {
  Session().Open({bytes, static_cast<std::size_t>(size)});
  return State();
}

EMSCRIPTEN_KEEPALIVE const char* kve_open_link(const char* text) {
  return State(Session().OpenLink(text).value_or(""));
}

// Why a link opens no level, or "" when it opens one: the page asks before it lets the level being
// edited go.
EMSCRIPTEN_KEEPALIVE const char* kve_link_fault(const char* text) {
  const auto decoded = korvalo::DecodeLevelLink(text);
  const auto* fault = std::get_if<korvalo::LevelLinkFault>(&decoded);
  return Give(fault != nullptr ? korvalo::LevelLinkFaultText(*fault) : "");
}

EMSCRIPTEN_KEEPALIVE const char* kve_move(int item, int dx, int dy) {
  Session().Move(item, dx, dy);
  return State();
}

// A drag's picture while it goes on; kve_paint_level() brings back the level's own.
EMSCRIPTEN_KEEPALIVE void kve_preview_move(int item, int dx, int dy) {
  Session().PreviewMove(item, dx, dy);
}

EMSCRIPTEN_KEEPALIVE void kve_preview_wall(int item, int left, int top, int width, int height) {
  Session().PreviewWall(item, {left, top, width, height});
}

EMSCRIPTEN_KEEPALIVE void kve_paint_level() {
  Session().PaintAsItIs();
}

// Plays the keys a search found on the level, a tick at each call of kve_play_step(), which
// gives 0 once the game has ended; kve_play_solution() gives 0 for keys it cannot read.
EMSCRIPTEN_KEEPALIVE int kve_play_solution(const char* keys) {
  return Session().PlaySolution(keys) ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE int kve_play_step() {
  return Session().StepSolution() ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE const char* kve_allowed_move(int item, int dx, int dy) {
  const auto [x, y] = Session().AllowedMove(item, dx, dy);
  return Give("[" + std::to_string(x) + "," + std::to_string(y) + "]");
}

EMSCRIPTEN_KEEPALIVE const char* kve_set_wall(int item, int left, int top, int width, int height) {
  Session().SetWall(item, {left, top, width, height});
  return State();
}

EMSCRIPTEN_KEEPALIVE const char* kve_section(int section, int on) {
  Session().SetSection(section, on != 0);
  return State();
}

EMSCRIPTEN_KEEPALIVE const char* kve_take_wall() {
  const auto wall = Session().TakeWall();
  return State(wall ? "" : "Alle Wände sind im Spiel.", wall.value_or(-1));
}

EMSCRIPTEN_KEEPALIVE const char* kve_delete(int item) {
  return State(Session().Delete(item).value_or(""));
}

EMSCRIPTEN_KEEPALIVE const char* kve_undo() {
  Session().Undo();
  return State();
}

EMSCRIPTEN_KEEPALIVE const char* kve_redo() {
  Session().Redo();
  return State();
}

// The level's bytes, kept until the next call of these two; kve_bytes_size() tells how many.
EMSCRIPTEN_KEEPALIVE const char* kve_bytes() {
  Bytes() = Session().Bytes();
  return Bytes().data();
}

EMSCRIPTEN_KEEPALIVE const char* kve_save() {
  Bytes() = Session().Save();
  return Bytes().data();
}

EMSCRIPTEN_KEEPALIVE int kve_bytes_size() {
  return static_cast<int>(Bytes().size());
}

EMSCRIPTEN_KEEPALIVE const char* kve_link_code() {
  return Give(Session().LinkCode());
}

EMSCRIPTEN_KEEPALIVE const std::uint8_t* kve_picture() {
  return Session().Picture().data();
}

EMSCRIPTEN_KEEPALIVE const std::int32_t* kve_reach() {
  return Session().Reach().data();
}

EMSCRIPTEN_KEEPALIVE int kve_reach_count() {
  return static_cast<int>(Session().Reach().size() / 2);
}

// Searches keys that win the level as it stands, with as many seeds as the desktop editor tries;
// runs until it is done, so the page runs it in a worker of its own and ends that to cancel.
// Gives the win or the best attempt as JSON, or why the level cannot be searched.
EMSCRIPTEN_KEEPALIVE const char* kve_solve() {
  using namespace korvalo::levels;
  const char* path = Session().WriteLevel("/tmp/solve.kvl");
  SolveOptions options;
  options.progress = [](const SolveProgress& p) {
    kve_solve_progress(static_cast<int>(p.seed), p.tick, p.dotsLeft);
  };
  try {
    const Solution s = SolveTrying(path, options, kSolveTries);
    return Give("{\"won\":" + std::string(s.won ? "true" : "false") + ",\"tick\":" +
                std::to_string(s.tick) + ",\"dotsLeft\":" + std::to_string(s.dotsLeft) +
                ",\"keys\":" + JsonQuoted(KeyScriptText(s.script)) + "}");
  } catch (const LevelError& e) {
    return Give("{\"error\":" + JsonQuoted(e.what()) + "}");
  }
}

}  // extern "C"
