// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "web/web_final_result.h"

#include <emscripten.h>

#include "dialogs/final_result.h"
#include "game/dispatch.h"
#include "web/web_picture.h"

namespace korvalo {

namespace {

// clang-format off
EM_JS(void, kvl_final_open, (), { korvalo.windows.finalOpen(); });
EM_JS(void, kvl_final_close, (), { korvalo.windows.finalClose(); });
// clang-format on

}  // namespace

WebFinalResult::WebFinalResult(TForm3& dialog, Host& host, const PixelCanvas& painter)
    : dialog_(dialog),
      host_(host),
      picture_(painter, "final", TForm3::kClientWidth, TForm3::kClientHeight) {
  dialog_.OnHide = [] { kvl_final_close(); };
}

// The box shows, then learns the points it shows, as a window runs its showing handler once it
// is up; its digits change only there.
void WebFinalResult::Show() {
  Paint();
  kvl_final_open();
  Dispatch(host_, [this] { dialog_.FormShow(); });
  Paint();
}

void WebFinalResult::Paint() {
  picture_.Show(dialog_.Controls());
}

}  // namespace korvalo
