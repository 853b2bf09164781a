// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "web/web_modal.h"

#include "web/page_calls.h"

#include <cstdlib>
#include <memory>
#include <utility>

namespace korvalo {

namespace {

// Makes a box of the page behave like an ordinary function call: the one hook kept for the whole
// program runs first, then the call waits for the page's answer. The owner's address is only
// compared, never followed.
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
  // The answer's buffer is freed here on every path. Null becomes no value, which stays distinct
  // from an empty answer.
  const std::unique_ptr<char, decltype(&std::free)> answer(
      kvl_await_box(kind, caption.c_str(), text.c_str(), preset.c_str()), &std::free);
  if (!answer) return std::nullopt;
  return std::string(answer.get());
}

}  // namespace korvalo
