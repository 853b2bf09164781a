// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "web/web_game.h"

#include "game/dispatch.h"
#include "web/web_picture.h"

namespace korvalo {

WebGame::WebGame(std::vector<std::string> args, std::string dataDir)
    : timers_([this](const std::function<void()>& handler) { Dispatch(host_, handler); },
              [this] { Present(); }),
      form_(Form1Services{timers_, host_, canvas_, random_, store_, std::move(args),
                          std::move(dataDir)}),
      form2_(form_, timers_, kShippedAccessCode),
      form3_(form_, timers_),
      form4_(store_),
      menu_(form_.MainMenu1, host_),
      console_(form2_, host_, canvas_),
      final_(form3_, host_, canvas_),
      view_(form4_, host_) {
  canvas_.Attach(form_);
  host_.OnShowCheatConsole = [this] { console_.Show(); };
  host_.OnShowFinalResult = [this] { final_.Show(); };
  host_.OnShowHighScoreView = [this] { view_.Show(); };
  // The game is over for this page: nothing ticks any more.
  host_.OnClose = [this] { timers_.Shutdown(); };
  form_.FormCreate();
  form2_.FormCreate();
  canvas_.RefreshWindow();
  menu_.Build();
}

void WebGame::Start() {
  Dispatch(host_, [this] { form_.FormShow(); });
  menu_.Sync();
  Present();
}

void WebGame::KeyDown(std::uint16_t key) {
  Dispatch(host_, [this, key] { form_.FormKeyDown(key); });
  menu_.Sync();
  Present();
}

void WebGame::Present() {
  if (canvas_.Changes() == shown_) return;
  shown_ = canvas_.Changes();
  canvas_.Compose(window_);
  ShowPicture("screen", window_, rgba_);
}

}  // namespace korvalo
