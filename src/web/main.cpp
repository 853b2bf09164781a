// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Korvalo 2 in the browser. The page calls in through the few functions below: start a game (the
// bundled levels lie in /data), pass a key, choose a menu item, answer the windows around the
// main one, give out or take in the high-score table, or replay a key script in virtual time. Each
// may wait inside for a box of the page (web_modal.h), so the page passes texts in memory it owns
// until the call is over, never on the stack that a waiting call keeps.
#include <emscripten.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "game/level_file.h"
#include "game/level_link.h"

#include "levels/key_script.h"
#include "levels/play_report.h"
#include "levels/replay_game.h"
#include "web/page_calls.h"
#include "web/web_game.h"
#include "web/web_level_check.h"
#include "web/web_modal.h"
#include "web/web_page_numbers.h"
#include "web/web_picture.h"
#include "web/web_settings_store.h"
#include "web/web_timeout.h"

namespace {

using korvalo::WebGame;

constexpr const char* kDataDir = "/data";
constexpr double kIdleCheckMs = 50;

// The page holds one game at a time, as a window does.
std::unique_ptr<WebGame>& Game() {
  static std::unique_ptr<WebGame> game;
  return game;
}

// The arguments of the game to start once the running one is idle.
std::optional<std::vector<std::string>>& PendingStart() {
  static std::optional<std::vector<std::string>> args;
  return args;
}

// A game asleep in a sound or a box is not ended under its own feet: the new one starts as soon
// as the old one's handler has returned.
void StartWhenIdle(void*) {
  if (!PendingStart()) return;
  if (Game() && Game()->Busy()) {
    korvalo::SetTimeout(&StartWhenIdle, kIdleCheckMs, nullptr);
    return;
  }
  std::vector<std::string> args = std::move(*PendingStart());
  PendingStart().reset();
  Game().reset();
  Game() = std::make_unique<WebGame>(std::move(args), kDataDir);
  Game()->Start();
}

int& Loading() {
  static int loading = 0;
  return loading;
}

std::string& ReplayJson() {
  static std::string json;
  return json;
}

// A command of the page for the running game, now or after the game's sleep; the screen shows
// what it changed.
template <typename Command>
void ForGame(Command command) {
  if (!Game()) return;
  WebGame& game = *Game();
  game.Command([&game, command = std::move(command)] { command(game); });
}

// A step of the page's that may show boxes or wait for the high-score table's lock: a running game
// takes it as one of its commands, on its own host and store, so it waits for the game's sleep as
// keys do; with no game it runs on a host and store of its own, and the page waits until it is
// done.
void WithHostAndStore(std::function<void(korvalo::WebHost&, korvalo::WebSettingsStore&)> step) {
  if (Game()) {
    ForGame([step = std::move(step)](WebGame& game) { game.WithHostAndStore(step); });
    return;
  }
  ++Loading();
  struct Done {
    ~Done() { --Loading(); }
  } done;
  korvalo::WebHost host;
  korvalo::WebSettingsStore store;
  step(host, store);
}

}  // namespace

extern "C" {

// Starts a game; `args` holds the command line's arguments one a line ("T\nlev3.kvl" for test
// mode, "T\n/opened/mine.kvl" for a level the player opened), empty for a plain start.
EMSCRIPTEN_KEEPALIVE void kvl_start(const char* args) {
  std::vector<std::string> list;
  const std::string_view lines(args);
  for (std::size_t at = 0; at < lines.size();) {
    const std::size_t end = std::min(lines.find('\n', at), lines.size());
    if (end > at) list.emplace_back(lines.substr(at, end - at));
    at = end + 1;
  }
  PendingStart() = std::move(list);
  StartWhenIdle(nullptr);
}

EMSCRIPTEN_KEEPALIVE void kvl_key(int key) {
  if (Game()) Game()->KeyDown(static_cast<std::uint16_t>(key));
}

// Whether a game is under way (its intro, or a level running or paused): the page's hint on how
// to start one goes then.
EMSCRIPTEN_KEEPALIVE int kvl_playing() {
  return Game() && Game()->Playing() ? 1 : 0;
}

// The page went out of sight (another tab, a minimised window), where the browser slows its
// timers: a running level is paused as P pauses it.
EMSCRIPTEN_KEEPALIVE void kvl_page_hidden() {
  if (Game()) Game()->PauseWhileAway();
}

// A menu is about to open: the page learns its checks and hidden items.
EMSCRIPTEN_KEEPALIVE void kvl_menu_sync() {
  if (Game()) Game()->Menu().Sync();
}

EMSCRIPTEN_KEEPALIVE void kvl_menu_click(int number) {
  ForGame([number](WebGame& game) { game.Menu().Click(number); });
}

// The cheat console's buttons: "bestätigen" with the edit's text, and "raus".
EMSCRIPTEN_KEEPALIVE void kvl_console_confirm(const char* text) {
  ForGame([typed = std::string(text)](WebGame& game) { game.Console().Confirm(typed); });
}

EMSCRIPTEN_KEEPALIVE void kvl_console_leave() {
  ForGame([](WebGame& game) { game.Console().Leave(); });
}

// The high-score view's OK button and its close box.
EMSCRIPTEN_KEEPALIVE void kvl_view_ok() {
  ForGame([](WebGame& game) { game.View().Ok(); });
}

EMSCRIPTEN_KEEPALIVE void kvl_view_closed() {
  ForGame([](WebGame& game) { game.View().Closed(); });
}

// The high-score table as the page keeps it, the text of a Korvalo.ini; empty when there is none.
EMSCRIPTEN_KEEPALIVE const char* kvl_table_text() {
  static std::string text;
  text = korvalo::WebSettingsStore::StoredText().value_or("");
  return text.c_str();
}

// Takes a Korvalo.ini the player loaded (its bytes as they are) as the high-score table; the page
// learns through kvl_table_loaded whether it was taken (the game's box says why not).
EMSCRIPTEN_KEEPALIVE void kvl_load_table(const char* fileName, const char* bytes, int size) {
  WithHostAndStore(
      [name = std::string(fileName), text = std::string(bytes, static_cast<std::size_t>(size))](
          korvalo::WebHost& host, korvalo::WebSettingsStore& store) {
        kvl_table_loaded(korvalo::LoadHighScoreFile(store, host, name, text) ? 1 : 0);
      });
}

// Whether a level file the player opened can be played: the game lays it out without a box.
// Asked before the running game is replaced, so a file that is no level leaves it as it was.
EMSCRIPTEN_KEEPALIVE int kvl_level_playable(const char* path) {
  return korvalo::BoxesOfLevel(path).empty() ? 1 : 0;
}

// Shows the boxes that a game started on this level file would show (see kvl_level_playable),
// without starting one: a running game shows them as one of its commands and goes on as it was.
EMSCRIPTEN_KEEPALIVE void kvl_refuse_level(const char* path) {
  WithHostAndStore(
      [boxes = korvalo::BoxesOfLevel(path)](korvalo::WebHost& host, korvalo::WebSettingsStore&) {
        korvalo::ShowBoxes(host, boxes);
      });
}

// Writes the level that a link carries (the address's "#level=CODE", or the code alone) as a level
// file at `path`, for the page to open as a file of the player's: 1 then; 0, and nothing written,
// when the link carries no level (kvl_refuse_link says why).
EMSCRIPTEN_KEEPALIVE int kvl_link_level(const char* link, const char* path) {
  const auto decoded = korvalo::DecodeLevelLink(link);
  const auto* lines = std::get_if<std::vector<std::string>>(&decoded);
  if (lines == nullptr) return 0;
  const std::string text = korvalo::LevelFileText(*lines);
  std::FILE* file = std::fopen(path, "wb");
  if (file == nullptr) return 0;
  const bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size();
  return std::fclose(file) == 0 && written ? 1 : 0;
}

// Says in the game's box why a link carries no level, as a running game's command.
EMSCRIPTEN_KEEPALIVE void kvl_refuse_link(const char* link) {
  const auto decoded = korvalo::DecodeLevelLink(link);
  const auto* fault = std::get_if<korvalo::LevelLinkFault>(&decoded);
  WithHostAndStore([why = std::string(fault ? korvalo::LevelLinkFaultText(*fault) : "")](
                       korvalo::WebHost& host, korvalo::WebSettingsStore&) {
    if (!why.empty()) host.ShowMessage(why);
  });
}

// The code of the level file at `path`, for its link; "" when it cannot be read.
EMSCRIPTEN_KEEPALIVE const char* kvl_level_code(const char* path) {
  static std::string code;
  const auto lines = korvalo::ReadLevelFile(path);
  code = lines ? korvalo::LevelCode(*lines) : "";
  return code.c_str();
}

// Whether a file dropped onto the page is a Korvalo.ini: it holds a place of the high-score table.
EMSCRIPTEN_KEEPALIVE int kvl_holds_table(const char* bytes, int size) {
  return korvalo::HoldsHighScoreEntries(std::string_view(bytes, static_cast<std::size_t>(size)))
             ? 1
             : 0;
}

// Whether the game is under way in a handler, input waits for it, or a table is being loaded or
// a level turned down: the page then waits before it starts or loads anything else.
EMSCRIPTEN_KEEPALIVE int kvl_busy() {
  return Loading() > 0 || (Game() && Game()->Busy()) ? 1 : 0;
}

// Replays a key script on a level in virtual time, as `kvl play --json` does, shows the end on
// the page and gives the end as the same JSON object. A level or script that cannot be read gives
// {"error": ...}.
EMSCRIPTEN_KEEPALIVE const char* kvl_replay(const char* level, const char* script) {
  namespace levels = korvalo::levels;
  try {
    const levels::KeyScript keys = levels::ParseKeyScript(std::string_view(script));
    korvalo::PixelCanvas canvas;
    levels::ReplayGame game(level, &canvas, keys.phases);
    ReplayJson() = levels::PlayResultJson(levels::PlayScript(game, keys, std::nullopt));
    korvalo::PixelImage window;
    canvas.Compose(window);
    std::vector<std::uint32_t> rgba;
    korvalo::ShowPicture("screen", window, rgba);
  } catch (const std::exception& e) {
    std::string why = e.what();
    for (char& c : why) c = c == '"' || c == '\\' ? '\'' : c;
    ReplayJson() = "{\"error\":\"" + why + "\"}";
  }
  return ReplayJson().c_str();
}

}  // extern "C"

int main() {
  // The bundled levels and the sound lie in /data, the page's working folder, where a level the
  // player opens is put too: the game finds them by their bare names as in a desktop's folder.
  chdir(kDataDir);
  // The page lays its windows out and passes keys on by the game's numbers, before any game.
  korvalo::TellPageNumbers();
  // The page starts the game once its canvas is ready; the runtime stays for the timers.
  kvl_page_ready();
  return 0;
}
