// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "web/web_host.h"

#include "web/page_calls.h"

#include "game/form1.h"
#include "web/web_modal.h"

namespace korvalo {

namespace {

void Run(const std::function<void()>& hook) {
  if (hook) hook();
}

}  // namespace

void WebHost::ShowMessage(const std::string& text) {
  AwaitPage("message", kProgramName, text);
}

void WebHost::ShowError(const std::string& text) {
  AwaitPage("error", kProgramName, text);
}

bool WebHost::AskYesNo(const std::string& text, const std::string& caption) {
  return AwaitPage("yesno", caption, text) == "yes";
}

// Cancel, Escape or the close box give the preset back.
std::string WebHost::InputBox(const std::string& caption, const std::string& prompt,
                              const std::string& preset) {
  return AwaitPage("input", caption, prompt, preset).value_or(preset);
}

// The desktop rings the system bell for a sound it cannot play; a page has no bell, so such a
// sound is just left out.
void WebHost::PlaySoundSync(const std::string& file) {
  sound_.PlaySync(file);
}

void WebHost::CloseMainWindow() {
  Run(OnClose);
  kvl_close();
}

WindowSize WebHost::OuterWindowSize() {
  return {TForm1::kClientWidth, TForm1::kClientHeight};
}

std::uint32_t WebHost::TimeOfDayMs() {
  return static_cast<std::uint32_t>(kvl_time_of_day_ms());
}

}  // namespace korvalo
