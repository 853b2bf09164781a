// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <vector>

#include "dialogs/high_score_store.h"
#include "game/form1.h"
#include "platform/blind_canvas.h"
#include "platform/host.h"
#include "platform/random_source.h"
#include "platform/virtual_clock.h"

namespace korvalo::levels {

// A host with nobody in front of it: it keeps the messages and answers every question with No.
class QuietHost : public Host {
 public:
  std::vector<std::string> messages;

  void ShowMessage(const std::string& text) override { messages.push_back(text); }
  void ShowError(const std::string& text) override { messages.push_back(text); }
  bool AskYesNo(const std::string&, const std::string&) override { return false; }
  std::string InputBox(const std::string&, const std::string&, const std::string& preset) override {
    return preset;
  }
  void PlaySoundSync(const std::string&) override {}
  void ShowCheatConsole() override {}
  void ShowHighScoreView() override {}
  void ShowFinalResult() override {}
  void CloseMainWindow() override {}
  WindowSize OuterWindowSize() override { return {TForm1::kClientWidth, TForm1::kClientHeight}; }
  std::uint32_t TimeOfDayMs() override { return 0; }
};

// The game's main window with no screen and no time running: a place to lay levels out.
class HeadlessForm {
 public:
  explicit HeadlessForm(Canvas& canvas)
      : form(Form1Services{clock, host, canvas, random, store, {}, {}}) {
    form.FormCreate();
  }
  HeadlessForm() : HeadlessForm(blind_) {}

 private:
  BlindCanvas blind_;  // first, so it outlives the window built on it

 public:
  VirtualClock clock;
  QuietHost host;
  RandomSource random;
  MemoryHighScoreStore store;
  TForm1 form;
};

}  // namespace korvalo::levels
