// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDialog>
#include <map>

#include "platform/controls.h"

class QLabel;
class QPushButton;

namespace korvalo {

class Host;
class TForm4;

// The high-score view on screen: a modeless, dialog-grey window that stays on top, the raised
// panel with headings, rules, place numbers and the labels of TForm4, and the OK button. It
// refills the labels each time it is shown and is centred on the desktop then.
class HighScoreWindow : public QDialog, private ControlObserver {
 public:
  HighScoreWindow(TForm4& form, Host& host, QWidget* owner);
  ~HighScoreWindow() override;

  // The "Highscore" menu item: shows the view, or only brings it to the front when it is open
  // already (it is then not refilled).
  void ShowView();

  QLabel* LabelOf(const TLabel& label) const;
  QPushButton* OkButton() const { return ok_; }

 protected:
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  // A label of TForm4 on screen: where it stands and which edge stays put.
  struct Shown {
    QLabel* label;
    int edge;  // the left edge, or the right one of a right-aligned label
    int top;
    bool rightAligned;
  };

  void BuildPanel();
  void AddLabel(TLabel& label, Shown shown);
  void ControlChanged(const TControl& control, const Rect& before) override;
  void ShowCaption(const TControl& control);

  TForm4& form_;
  Host& host_;
  QWidget* panel_ = nullptr;
  QPushButton* ok_ = nullptr;
  std::map<const TControl*, Shown> labels_;
};

}  // namespace korvalo
