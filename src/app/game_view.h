#pragma once

#include <QWidget>

namespace korvalo {

class TForm1;
class Surface;

// The main window's client area: presents the surface with the windowed controls above it.
// Changes collect as dirty rectangles and reach the screen once per event batch.
class GameView : public QWidget {
 public:
  GameView(const TForm1& form, Surface& surface, QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  const TForm1& form_;
  Surface& surface_;
  bool firstFramePainted_ = false;
};

}  // namespace korvalo
