// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>
#include <memory>

namespace korvalo {

class Host;
class PixelCanvas;
class TForm3;
class LedRepaint;

// The borderless black box after the tenth level, on top of everything, centred on the screen
// that shows the game (it has no owner: the game window only tells it where to open).
class FinalResultWindow : public QWidget {
 public:
  FinalResultWindow(const PixelCanvas& canvas, TForm3& dialog, Host& host,
                    const QWidget* gameWindow);
  ~FinalResultWindow() override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  const PixelCanvas& canvas_;
  TForm3& dialog_;
  Host& host_;
  const QWidget* gameWindow_;
  std::unique_ptr<LedRepaint> repaint_;
};

}  // namespace korvalo
