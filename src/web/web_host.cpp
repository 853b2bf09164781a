// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "web/web_host.h"

#include <emscripten.h>

#include <cstdlib>

#include "game/form1.h"

namespace korvalo {

namespace {

// clang-format off
EM_JS(void, kvl_alert, (const char* text), { window.alert(UTF8ToString(text)); });
EM_JS(int, kvl_confirm, (const char* text), { return window.confirm(UTF8ToString(text)) ? 1 : 0; });
EM_JS(char*, kvl_prompt, (const char* prompt, const char* preset), {
  const answer = window.prompt(UTF8ToString(prompt), UTF8ToString(preset));
  const text = answer === null ? UTF8ToString(preset) : answer;
  const size = lengthBytesUTF8(text) + 1;
  const out = _malloc(size);
  stringToUTF8(text, out, size);
  return out;
});
EM_JS(void, kvl_close, (), { if (window.korvaloClosed) window.korvaloClosed(); });
EM_JS(double, kvl_time_of_day_ms, (), {
  const now = new Date();
  return ((now.getHours() * 60 + now.getMinutes()) * 60 + now.getSeconds()) * 1000 +
         now.getMilliseconds();
});
// clang-format on

}  // namespace

void WebHost::ShowMessage(const std::string& text) {
  kvl_alert(text.c_str());
}

void WebHost::ShowError(const std::string& text) {
  kvl_alert(text.c_str());
}

bool WebHost::AskYesNo(const std::string& text, const std::string&) {
  return kvl_confirm(text.c_str()) != 0;
}

std::string WebHost::InputBox(const std::string&, const std::string& prompt,
                              const std::string& preset) {
  char* answer = kvl_prompt(prompt.c_str(), preset.c_str());
  std::string text(answer);
  std::free(answer);
  return text;
}

// The desktop rings the system bell for a sound it cannot play; a page has no bell, so such a
// sound is just left out.
void WebHost::PlaySoundSync(const std::string& file) {
  sound_.PlaySync(file);
}

void WebHost::CloseMainWindow() {
  kvl_close();
}

WindowSize WebHost::OuterWindowSize() {
  return {TForm1::kClientWidth, TForm1::kClientHeight};
}

std::uint32_t WebHost::TimeOfDayMs() {
  return static_cast<std::uint32_t>(kvl_time_of_day_ms());
}

}  // namespace korvalo
