// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

#include "web/web_picture.h"

namespace korvalo {

class Host;
class PixelCanvas;
class TForm2;

// The cheat console as a modal box of the page: black, "Cheat" in its caption, the three blinking
// labels painted as on the main window, the edit and the buttons "bestätigen" (Return) and "raus"
// (Escape). Its close box ends it without a word to the game.
class WebCheatConsole {
 public:
  WebCheatConsole(TForm2& console, Host& host, const PixelCanvas& painter);

  // Opens the console and returns when it is closed.
  void Show();
  // "bestätigen" with the edit's text.
  void Confirm(const std::string& text);
  // "raus".
  void Leave();

 private:
  void Paint();

  TForm2& console_;
  Host& host_;
  ControlsPicture labels_;
};

}  // namespace korvalo
