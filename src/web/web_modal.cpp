// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "web/web_modal.h"

#include <emscripten.h>

#include <cstdlib>
#include <memory>
#include <utility>

namespace korvalo {

namespace {

// clang-format off
// The page's answer as text made with malloc, or null for a cancelled box. ASYNCIFY parks the
// game's stack while the promise is pending and brings it back with the answer.
EM_ASYNC_JS(char*, kvl_await_page, (const char* kind, const char* caption, const char* text,
                                    const char* preset), {
  const answer = await korvalo.ask({kind: UTF8ToString(kind), caption: UTF8ToString(caption),
                                      text: UTF8ToString(text), preset: UTF8ToString(preset)});
  if (answer === null || answer === undefined) return 0;
  const size = lengthBytesUTF8(answer) + 1;
  const out = _malloc(size);
  stringToUTF8(answer, out, size);
  return out;
});

// Emscripten keeps the parked stack of one wait at a time: a second wait (a tick that opens a box
// while the cheat console is open) would lose the first one's. Each wait keeps its own and puts
// it back just before it wakes; the page answers the top box first, so they wake in turn.
EM_JS(void, kvl_allow_nested_waits, (), {
  if (Asyncify.kvlNested) return;
  Asyncify.kvlNested = true;
  const sleep = Asyncify.handleSleep;
  Asyncify.handleSleep = function (startAsync) {
    let parked = 0;
    const value = sleep(function (wakeUp) {
      startAsync(function (answer) {
        if (parked) Asyncify.currData = parked;
        wakeUp(answer);
      });
    });
    if (Asyncify.state === Asyncify.State.Unwinding) parked = Asyncify.currData;
    return value;
  };
});
// clang-format on

struct BoxHook {
  const void* owner = nullptr;
  std::function<void()> run;
};

BoxHook& TheBoxHook() {
  static BoxHook hook;
  return hook;
}

}  // namespace

void BeforeEachBox(const void* owner, std::function<void()> hook) {
  TheBoxHook() = {owner, std::move(hook)};
}

void NoBoxHookOf(const void* owner) {
  if (TheBoxHook().owner == owner) TheBoxHook() = {};
}

std::optional<std::string> AwaitPage(const char* kind, const std::string& caption,
                                     const std::string& text, const std::string& preset) {
  if (TheBoxHook().run) TheBoxHook().run();
  const std::unique_ptr<char, decltype(&std::free)> answer(
      kvl_await_page(kind, caption.c_str(), text.c_str(), preset.c_str()), &std::free);
  if (!answer) return std::nullopt;
  return std::string(answer.get());
}

void AllowBoxesOnBoxes() {
  kvl_allow_nested_waits();
}

}  // namespace korvalo
