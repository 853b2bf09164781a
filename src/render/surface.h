#pragma once

#include <QImage>
#include <QRect>
#include <functional>

#include "platform/canvas.h"
#include "render/sprite_sheets.h"

namespace korvalo {

class TForm1;

// The main window's surface: a 565 x 434 image that the graphic controls are painted into in
// their painting order, with the sprites painted straight onto it until a repaint wipes them.
class Surface : public Canvas {
 public:
  Surface();

  // The window whose controls the surface paints. Until then nothing but black is painted.
  void Attach(const TForm1& form) { form_ = &form; }

  const QImage& Image() const { return image_; }
  const SpriteSheets& Sprites() const { return sprites_; }

  // Told of every area of the window whose look changed, the windowed controls included, so the
  // screen can present it.
  std::function<void(const QRect&)> OnDirty;

  void FillRect(const Rect& r, TColor color) override;
  void DrawFrame(ImageList list, int frame, int x, int y) override;
  void Refresh(const TControl& control) override;
  void RefreshWindow() override;
  void ControlChanged(const TControl& control, const Rect& before) override;

 private:
  // Repaints an area of the surface from the controls: black ground, then every visible graphic
  // control that reaches into it, in painting order.
  void Repaint(const QRect& area);
  void Dirty(const QRect& area);

  const TForm1* form_ = nullptr;
  QImage image_;
  SpriteSheets sprites_;
};

// A rectangle of the game as a Qt rectangle, clipped to what an int-based QRect can hold.
QRect ToQRect(const Rect& r);
QColor ToQColor(TColor color);

}  // namespace korvalo
