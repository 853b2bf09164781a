// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "web/web_game.h"

#include <emscripten.h>

#include "game/dispatch.h"

namespace korvalo {

namespace {

// clang-format off
EM_JS(void, kvl_show, (const std::uint32_t* rgba, int width, int height), {
  if (window.korvaloShow) window.korvaloShow(HEAPU8.subarray(rgba, rgba + width * height * 4), width, height);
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
    : timers_([this](const std::function<void()>& handler) { Dispatch(host_, handler); },
              [this] { Present(); }),
      form_(Form1Services{timers_, host_, canvas_, random_, store_, std::move(args),
                          std::move(dataDir)}) {
  canvas_.Attach(form_);
  form_.FormCreate();
  canvas_.RefreshWindow();
}

void WebGame::Start() {
  Dispatch(host_, [this] { form_.FormShow(); });
  Present();
}

void WebGame::KeyDown(std::uint16_t key) {
  Dispatch(host_, [this, key] { form_.FormKeyDown(key); });
  Present();
}

void WebGame::Present() {
  if (canvas_.Changes() == shown_) return;
  shown_ = canvas_.Changes();
  canvas_.Compose(window_);
  ToRgba(window_, rgba_);
  kvl_show(rgba_.data(), window_.width, window_.height);
}

}  // namespace korvalo
