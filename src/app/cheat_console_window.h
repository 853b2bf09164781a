// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace korvalo {

class Host;
class PixelCanvas;
class TForm2;

// The console's window: black, "Cheat" in the title, the three blinking labels painted from the
// console's state, the edit and the two buttons. Return presses the focused button, or
// "bestätigen" from the edit; Escape presses "raus"; the close box closes without a word to the
// game. It opens in the middle of the game's screen.
class CheatConsoleWindow : public QDialog {
 public:
  CheatConsoleWindow(const PixelCanvas& canvas, TForm2& console, Host& host, QWidget* parent);

  QLineEdit* Edit() const { return edit_; }
  QPushButton* Confirm() const { return confirm_; }
  QPushButton* Leave() const { return leave_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  const PixelCanvas& canvas_;
  TForm2& console_;
  Host& host_;
  QLineEdit* edit_;
  QPushButton* confirm_;
  QPushButton* leave_;
};

}  // namespace korvalo
