// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "web/web_cheat_console.h"

#include "web/page_calls.h"

#include "dialogs/cheat_console.h"
#include "game/dispatch.h"
#include "web/web_modal.h"
#include "web/web_picture.h"

namespace korvalo {

WebCheatConsole::WebCheatConsole(TForm2& console, Host& host, const PixelCanvas& painter)
    : console_(console),
      host_(host),
      labels_(painter, "console", TForm2::kClientWidth, TForm2::kClientHeight) {
  console_.OnEditReset = [] { kvl_console_reset_edit(); };
  console_.OnCloseAborted = [] { kvl_console_close(); };
  // The handler keeps this object's address, so the object must neither move nor go while the
  // console can still report changes.
  console_.OnChanged = [this] { Paint(); };
}

void WebCheatConsole::Show() {
  Paint();
  Dispatch(host_, [this] { console_.FormShow(); });
  // Waits here while Confirm and Leave come in through the page's calls; FormHide runs once the
  // box is gone, whichever way it was closed.
  AwaitPage("console", "Cheat", "");
  Dispatch(host_, [this] { console_.FormHide(); });
}

void WebCheatConsole::Confirm(const std::string& text) {
  // Button2Click takes no text, so the edit has to hold it first.
  console_.Edit1 = text;
  Dispatch(host_, [this] { console_.Button2Click(); });
}

void WebCheatConsole::Leave() {
  Dispatch(host_, [this] { console_.Button1Click(); });
}

void WebCheatConsole::Paint() {
  labels_.Show({&console_.Label1, &console_.Label2, &console_.Label3});
}

}  // namespace korvalo
