// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "web/web_game.h"

#include <emscripten.h>

#include <algorithm>
#include <functional>

#include "game/dispatch.h"
#include "web/web_timeout.h"

namespace korvalo {

namespace {

// Rows of the window are sent to the page in bands of this height, each band as far as it changed.
constexpr int kBandRows = 16;

// clang-format off
EM_JS(void, kvl_show, (const std::uint32_t* rgba, int width, int height), {
  if (window.korvaloShow) window.korvaloShow(HEAPU8.subarray(rgba, rgba + width * height * 4), width, height);
});
// A page without korvaloShowArea gets the whole window.
EM_JS(int, kvl_can_show_area, (), { return window.korvaloShowArea ? 1 : 0; });
EM_JS(void, kvl_show_area, (const std::uint32_t* rgba, int width, int left, int top, int w, int h), {
  window.korvaloShowArea(HEAPU8, rgba, width, left, top, w, h);
});
// clang-format on

}  // namespace

void ToRgba(const PixelImage& image, std::vector<std::uint32_t>& rgba) {
  rgba.resize(image.pixels.size());
  for (std::size_t i = 0; i < rgba.size(); ++i) {
    const Argb p = image.pixels[i];
    // Little-endian words: red in the lowest byte, alpha always full.
    rgba[i] = 0xFF000000u | ((p >> 16) & 0xFFu) | (p & 0xFF00u) | ((p & 0xFFu) << 16);
  }
}

WebGame::WebGame(std::vector<std::string> args, std::string dataDir)
    : timers_([this](const std::function<void()>& handler) { Run(handler); },
              [this] { Present(); }),
      form_(Form1Services{timers_, host_, canvas_, random_, store_, std::move(args),
                          std::move(dataDir)}) {
  canvas_.Attach(form_);
  form_.FormCreate();
  canvas_.RefreshWindow();
  // While the intro's bell rings, or the game waits for another tab's hold on the high-score
  // table, nothing else happens, as on the desktop; keys pressed meanwhile come afterwards.
  host_.Sound().whileWaiting = [this](bool waiting) { HoldWhile(waiting); };
  store_.whileWaiting = [this](bool waiting) { HoldWhile(waiting); };
}

void WebGame::HoldWhile(bool waiting) {
  if (waiting) {
    timers_.Hold();
    return;
  }
  timers_.Release();
  if (!timers_.Held() && !heldKeys_.empty() && pendingKeys_ == 0) {
    pendingKeys_ = SetTimeout(&PassHeldKeys, 0, this);
  }
}

WebGame::~WebGame() {
  if (pendingKeys_ != 0) ClearTimeout(pendingKeys_);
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
  Run([this] { form_.FormShow(); });
  Present();
}

void WebGame::KeyDown(std::uint16_t key) {
  if (timers_.Held()) {
    heldKeys_.push_back(key);
    return;
  }
  Run([this, key] { form_.FormKeyDown(key); });
  Present();
}

void WebGame::PassHeldKeys(void* self) {
  auto& game = *static_cast<WebGame*>(self);
  game.pendingKeys_ = 0;
  std::vector<std::uint16_t> keys;
  keys.swap(game.heldKeys_);
  for (const std::uint16_t key : keys) game.KeyDown(key);
}

bool WebGame::ClickMenu(const std::string& name) {
  const std::function<const TMenuItem*(const TMenuItem&)> find =
      [&](const TMenuItem& item) -> const TMenuItem* {
    if (item.Name() == name) return &item;
    for (const TMenuItem* child : item.Items()) {
      if (const TMenuItem* found = find(*child)) return found;
    }
    return nullptr;
  };
  const TMenuItem* item = find(form_.MainMenu1);
  if (item == nullptr) return false;
  Run([item] { item->Click(); });
  Present();
  return true;
}

bool WebGame::LoadHighScores(const std::string& fileName, const std::string& text) {
  return LoadHighScoreFile(store_, host_, fileName, text);
}

void WebGame::Present() {
  if (canvas_.Changes() == shown_) return;
  shown_ = canvas_.Changes();
  canvas_.Compose(window_);
  ToRgba(window_, rgba_);
  if (onPage_.size() != rgba_.size() || kvl_can_show_area() == 0) {
    kvl_show(rgba_.data(), window_.width, window_.height);
    onPage_ = rgba_;
    return;
  }
  // Copying the whole picture into the page costs more than all the rest of a frame: only what
  // changed since the last frame goes there.
  const int width = window_.width;
  for (int top = 0; top < window_.height; top += kBandRows) {
    const int bottom = std::min(window_.height, top + kBandRows);
    int left = width;
    int right = 0;
    for (int row = top; row < bottom; ++row) {
      const std::size_t at = static_cast<std::size_t>(row) * static_cast<std::size_t>(width);
      for (int col = 0; col < left; ++col) {
        if (rgba_[at + col] != onPage_[at + col]) {
          left = col;
          break;
        }
      }
      for (int col = width - 1; col >= std::max(left, right); --col) {
        if (rgba_[at + col] != onPage_[at + col]) {
          right = col + 1;
          break;
        }
      }
    }
    if (left >= right) continue;
    kvl_show_area(rgba_.data(), width, left, top, right - left, bottom - top);
    for (int row = top; row < bottom; ++row) {
      const std::size_t at = static_cast<std::size_t>(row) * static_cast<std::size_t>(width);
      std::copy(rgba_.begin() + static_cast<std::ptrdiff_t>(at + left),
                rgba_.begin() + static_cast<std::ptrdiff_t>(at + right),
                onPage_.begin() + static_cast<std::ptrdiff_t>(at + left));
    }
  }
}

}  // namespace korvalo
