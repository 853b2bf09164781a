// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "web/web_final_result.h"

#include "web/page_calls.h"

#include "dialogs/final_result.h"
#include "game/dispatch.h"
#include "web/web_picture.h"

namespace korvalo {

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
