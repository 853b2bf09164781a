// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "web/web_high_score_view.h"

#include "web/page_calls.h"

#include "dialogs/high_score_view.h"
#include "game/dispatch.h"

namespace korvalo {

WebHighScoreView::WebHighScoreView(TForm4& form, Host& host) : form_(form), host_(host) {
  // The page starts from the labels' first captions ("Niemand" and "0").
  for (const auto& label : form_.Labels()) {
    label->SetObserver(this);
    ControlChanged(*label, label->Bounds());
  }
}

WebHighScoreView::~WebHighScoreView() {
  for (const auto& label : form_.Labels()) label->SetObserver(nullptr);
}

void WebHighScoreView::Show() {
  if (form_.Visible()) {
    kvl_view_raise();
    return;
  }
  kvl_view_open();
  form_.SetVisible(true);
  // A stored value that cannot be read ends the filling with its error box; the places before it
  // show already.
  Dispatch(host_, [this] { form_.FormShow(); });
}

void WebHighScoreView::Ok() {
  Dispatch(host_, [this] { form_.BitBtn1Click(); });
  if (!form_.Visible()) kvl_view_close();
}

void WebHighScoreView::Closed() {
  form_.SetVisible(false);
}

void WebHighScoreView::ControlChanged(const TControl& control, const Rect&) {
  const auto& label = static_cast<const TLabel&>(control);
  kvl_view_caption(label.Name().c_str(), label.Caption().c_str());
}

}  // namespace korvalo
