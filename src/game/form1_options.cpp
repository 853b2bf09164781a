// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window's creation and first showing, and the menu commands that are not game flow.
#include "game/form1.h"

namespace korvalo {

void TForm1::FormCreate() {
  HasEnemy2 = 0;
  SetWallFigures(ShapeFigure::Rectangle);
  HasCroc = 0;
  HasSnake = 0;
  WallInset = 3;
  BeamCooldown = 0;
  BeamRecharging = 0;
}

void TForm1::FormShow() {
  // Test mode: "T" and a level file start that level at once. Letter case counts.
  if (ParamStr(1) == "T") {
    ll.SetChecked(false);
    NeuesSpiel1Click();
  }
}

void TForm1::llClick() {
  ll.SetChecked(!ll.Checked());
}

void TForm1::tfkClick() {
  tfk.SetChecked(!tfk.Checked());
  tf.SetVisible(tfk.Checked());
}

void TForm1::dd1Click() {
  SetWallFigures(ShapeFigure::Rectangle);
  dd1.SetChecked(true);
}

void TForm1::Ellipsen1Click() {
  SetWallFigures(ShapeFigure::Ellipse);
  Ellipsen1.SetChecked(true);
}

void TForm1::bn1Click() {
  host().ShowHighScoreView();
}

void TForm1::Beenden1Click() {
  host().CloseMainWindow();
}

void TForm1::SetWallFigures(ShapeFigure figure) {
  for (int n = 1; n <= kWalls; ++n) FindComponent("Shape", n)->SetShape(figure);
}

}  // namespace korvalo
