// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "web/web_game.h"

#include "game/dispatch.h"
#include "platform/key_codes.h"
#include "web/web_modal.h"
#include "web/web_timeout.h"

namespace korvalo {

WebGame::WebGame(std::vector<std::string> args, std::string dataDir)
    : timers_([this](const std::function<void()>& handler) { Run(handler); },
              [this] { Present(); }),
      windows_({timers_, host_, canvas_, random_, store_, std::move(args), std::move(dataDir),
                kShippedAccessCode, *this}),
      menu_(windows_.form1.MainMenu1, host_),
      console_(windows_.form2, host_, canvas_),
      final_(windows_.form3, host_, canvas_),
      view_(windows_.form4, host_) {
  canvas_.Attach(windows_.form1);
  // The game is over for this page: nothing ticks any more.
  host_.OnClose = [this] { timers_.Shutdown(); };
  // While the intro's bell rings, or the game waits for another tab's hold on the high-score
  // table, nothing else happens, as on the desktop; keys pressed meanwhile come afterwards.
  host_.Sound().whileWaiting = [this](bool waiting) { HoldWhile(waiting); };
  store_.whileWaiting = [this](bool waiting) { HoldWhile(waiting); };
  // A box stands over the game's finished picture, as the desktop's box repaints the window in
  // its own event loop: the game over's black field and rows at 00 before its question.
  BeforeEachBox(this, [this] {
    timers_.BeforeWaiting();
    Present();
  });
  windows_.FormCreate();
  canvas_.RefreshWindow();
  menu_.Build();
}

WebGame::~WebGame() {
  NoBoxHookOf(this);
  if (passing_ != 0) ClearTimeout(passing_);
}

void WebGame::HoldWhile(bool waiting) {
  if (waiting) {
    timers_.BeforeWaiting();
    timers_.Hold();
    return;
  }
  timers_.Release();
  PassHeldInputSoon();
}

void WebGame::Run(const std::function<void()>& handler) {
  ++running_;
  struct Done {
    int& running;
    ~Done() { --running; }
  } done{running_};
  Dispatch(host_, handler);
}

void WebGame::Start() {
  Handle([this] { windows_.form1.FormShow(); });
}

void WebGame::KeyDown(std::uint16_t key) {
  Command([this, key] { windows_.form1.FormKeyDown(key); });
}

void WebGame::Command(std::function<void()> command) {
  // Input that came before this one and still waits goes first.
  if (timers_.Held() || !heldInput_.empty()) {
    heldInput_.push_back(std::move(command));
    PassHeldInputSoon();
    return;
  }
  Handle(command);
}

void WebGame::Handle(const std::function<void()>& input) {
  Run(input);
  menu_.Sync();
  Present();
}

void WebGame::PassHeldInputSoon() {
  if (!timers_.Held() && !heldInput_.empty() && passing_ == 0) {
    passing_ = SetTimeout(&PassHeldInput, 0, this);
  }
}

void WebGame::PassHeldInput(void* self) {
  auto& game = *static_cast<WebGame*>(self);
  game.passing_ = 0;
  while (!game.timers_.Held() && !game.heldInput_.empty()) {
    const std::function<void()> input = std::move(game.heldInput_.front());
    game.heldInput_.pop_front();
    // Should this input leave the game waiting in a box, the rest does not wait behind it for
    // ever: it follows in a moment.
    game.PassHeldInputSoon();
    game.Handle(input);
  }
}

bool WebGame::Playing() const {
  const TForm1& form = windows_.form1;
  return form.Timer1.Enabled() || form.start.Enabled() || form.pause.Visible();
}

void WebGame::PauseWhileAway() {
  Command([this] {
    TForm1& form = windows_.form1;
    if (form.Timer1.Enabled() && !form.pause.Visible()) form.FormKeyDown(VK_P);
  });
}

void WebGame::Present() {
  if (canvas_.Changes() == shown_) return;
  shown_ = canvas_.Changes();
  const std::vector<Area> changed = canvas_.ComposeChanges(window_);
  screen_.Show(window_, changed);
}

}  // namespace korvalo
