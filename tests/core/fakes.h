// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "dialogs/headless_form.h"
#include "dialogs/settings_store.h"
#include "game/dispatch.h"
#include "game/form1.h"
#include "platform/canvas.h"
#include "platform/host.h"
#include "platform/random_source.h"
#include "platform/str_to_int.h"
#include "platform/virtual_clock.h"

namespace korvalo::testing {

// The digits a row of digit controls shows, left to right: "00400".
inline std::string Digits(const LedRow& row) {
  std::string s;
  for (const TLED* led : row) s += static_cast<char>('0' + led->Number());
  return s;
}

// A host whose boxes are answered from scripts and remembered in order.
class ScriptedHost : public Host {
 public:
  std::vector<std::string> shown;  // every box and prompt, as "kind: text"
  std::deque<bool> yesNoAnswers;
  std::deque<std::string> inputAnswers;  // kCancel stands for the Cancel button
  static inline const std::string kCancel = "<cancel>";
  // Runs while a box is open, as the nested event loop would (timers may fire there).
  std::function<void()> whileBoxOpen;
  // What the windows do when they are shown: the console runs modally inside the call.
  std::function<void()> onCheatConsole;
  std::function<void()> onFinalResult;
  int closeRequests = 0;
  int cheatConsoleOpened = 0;
  int highScoreViewShown = 0;
  int finalResultShown = 0;
  std::vector<std::string> soundsPlayed;
  WindowSize outer{571, 463};
  std::uint32_t timeOfDay = 0;

  void ShowMessage(const std::string& text) override { Box("message: " + text); }
  void ShowError(const std::string& text) override { Box("error: " + text); }
  bool AskYesNo(const std::string& text, const std::string& caption) override {
    Box("question: " + caption + ": " + text);
    if (yesNoAnswers.empty()) return false;
    const bool yes = yesNoAnswers.front();
    yesNoAnswers.pop_front();
    return yes;
  }
  std::string InputBox(const std::string& caption, const std::string& prompt,
                       const std::string& preset) override {
    Box("input: " + caption + ": " + prompt + " [" + preset + "]");
    if (inputAnswers.empty()) return preset;
    std::string answer = inputAnswers.front();
    inputAnswers.pop_front();
    return answer == kCancel ? preset : answer;
  }
  void PlaySoundSync(const std::string& file) override { soundsPlayed.push_back(file); }
  void ShowCheatConsole() override {
    ++cheatConsoleOpened;
    if (onCheatConsole) onCheatConsole();
  }
  void ShowHighScoreView() override { ++highScoreViewShown; }
  void ShowFinalResult() override {
    ++finalResultShown;
    if (onFinalResult) onFinalResult();
  }
  void CloseMainWindow() override { ++closeRequests; }
  WindowSize OuterWindowSize() override { return outer; }
  std::uint32_t TimeOfDayMs() override { return timeOfDay; }

 private:
  void Box(const std::string& what) {
    shown.push_back(what);
    if (whileBoxOpen) whileBoxOpen();
  }
};

// A canvas that remembers what was painted, in order, as readable lines.
class RecordingCanvas : public Canvas {
 public:
  std::vector<std::string> ops;
  int windowRefreshes = 0;

  void FillRect(const Rect& r, TColor color) override {
    ops.push_back("fill " + Text(r) + " " + std::to_string(color));
  }
  void DrawFrame(ImageList list, int frame, int x, int y) override {
    ops.push_back("draw " + std::to_string(static_cast<int>(list)) + "/" + std::to_string(frame) +
                  " " + std::to_string(x) + "," + std::to_string(y));
  }
  void Refresh(const TControl& control) override { ops.push_back("refresh " + control.Name()); }
  void RefreshWindow() override {
    ++windowRefreshes;
    ops.push_back("refresh window");
  }
  void ControlChanged(const TControl& control, const Rect&) override {
    ops.push_back("changed " + control.Name());
  }

  static std::string Text(const Rect& r) {
    return std::to_string(r.Left) + "," + std::to_string(r.Top) + " " + std::to_string(r.Width) +
           "x" + std::to_string(r.Height);
  }
};

// A main window on a virtual clock, a scripted host and an in-memory store.
struct FormFixture : HeadlessGame<ScriptedHost, RecordingCanvas> {
  explicit FormFixture(std::vector<std::string> args = {}, std::string dataDir = {})
      : HeadlessGame(std::move(args), std::move(dataDir)) {
    // Ticks pass the same boundary as in the program: a conversion error becomes the error box.
    clock.SetDispatch([this](const std::function<void()>& handler) { Dispatch(host, handler); });
    form.FormCreate();
  }
};

}  // namespace korvalo::testing
