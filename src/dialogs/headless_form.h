// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <utility>
#include <vector>

#include "dialogs/settings_store.h"
#include "game/form1.h"
#include "platform/blind_canvas.h"
#include "platform/host.h"
#include "platform/random_source.h"
#include "platform/virtual_clock.h"

// A game without a window: the setup that the checks, the replay, the fuzz targets, the
// benchmarks and the tests share. It lives here, beside the in-memory settings store, because
// this is the one room of the core that may see both the main window and that store.

namespace korvalo {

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

// The player at the end of a game who wants into the table: Yes to every question, and the name.
class PlayerWhoWantsIn : public QuietHost {
 public:
  explicit PlayerWhoWantsIn(std::string name) : name_(std::move(name)) {}

  bool AskYesNo(const std::string&, const std::string&) override { return true; }
  std::string InputBox(const std::string&, const std::string&, const std::string&) override {
    return name_;
  }

 private:
  std::string name_;
};

// The main window on a virtual clock, a stand-in host and canvas and an in-memory store, made but
// not yet created: whoever watches it (a surface to attach, a dispatch boundary on the clock)
// hooks in first and then calls form.FormCreate(). CanvasT may be a reference to a canvas kept
// elsewhere; the constructor's trailing arguments build (or bind) the canvas.
template <class HostT = QuietHost, class CanvasT = BlindCanvas, class ClockT = VirtualClock>
class HeadlessGame {
 public:
  template <class... CanvasArgs>
  explicit HeadlessGame(std::vector<std::string> args = {}, std::string dataDir = {},
                        CanvasArgs&&... canvasArgs)
      : canvas(std::forward<CanvasArgs>(canvasArgs)...),
        form(Form1Services{clock, host, canvas, random, store, std::move(args),
                           std::move(dataDir)}) {}

  // The canvas first, so it outlives the window painted onto it.
  CanvasT canvas;
  ClockT clock;
  HostT host;
  RandomSource random;
  MemorySettingsStore store;
  TForm1 form;
};

namespace detail {
struct OwnBlindCanvas {
  BlindCanvas blind;
};
}  // namespace detail

// The main window with no screen and no time running, created: a place to lay levels out. It
// paints onto the given canvas, or onto nothing.
class HeadlessForm : private detail::OwnBlindCanvas, public HeadlessGame<QuietHost, Canvas&> {
 public:
  explicit HeadlessForm(Canvas& canvas) : HeadlessGame({}, {}, canvas) { form.FormCreate(); }
  // The blind canvas is a base listed first, so it is built before the game that paints on it.
  HeadlessForm() : OwnBlindCanvas(), HeadlessGame({}, {}, blind) { form.FormCreate(); }
};

}  // namespace korvalo
