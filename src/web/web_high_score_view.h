// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/controls.h"

namespace korvalo {

class Host;
class TForm4;

// The high-score view as a box of the page that is not modal: the game goes on behind it. The
// page lays out the panel, the rules and the place numbers; the names and points are the labels
// of TForm4, filled from whatever store the game keeps its table in each time the view shows.
class WebHighScoreView : private ControlObserver {
 public:
  WebHighScoreView(TForm4& form, Host& host);
  ~WebHighScoreView() override;
  WebHighScoreView(const WebHighScoreView&) = delete;
  WebHighScoreView& operator=(const WebHighScoreView&) = delete;

  // The menu item "Highscore": shows the view, or only brings it to the front when it is open
  // already (it is then not filled again).
  void Show();
  // The OK button.
  void Ok();
  // The view's close box.
  void Closed();

 private:
  // A label's caption changed: the page shows the new one.
  void ControlChanged(const TControl& control, const Rect& before) override;

  TForm4& form_;
  Host& host_;
};

}  // namespace korvalo
