// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

#include "platform/color.h"
#include "platform/rect.h"

namespace korvalo {

class TControl;

// Told of every change to a control that shows on screen, with the bounds it had before, so that
// the screen can follow at once.
class ControlObserver {
 public:
  virtual ~ControlObserver() = default;
  virtual void ControlChanged(const TControl& control, const Rect& before) = 0;
};

enum class ControlKind { Shape, Image, Label, Panel, ProgressBar, Led, Memo };

// Windowed controls (panels, the progress bar, the text holder) lie above everything painted on
// the window's surface; graphic controls (shapes, images, labels, digits) are painted into it.
constexpr bool IsWindowed(ControlKind kind) {
  return kind == ControlKind::Panel || kind == ControlKind::ProgressBar ||
         kind == ControlKind::Memo;
}

// A rectangle with a name, a place, a size and a visibility.
class TControl {
 public:
  TControl(ControlKind kind, std::string name, Rect bounds, bool visible)
      : kind_(kind), name_(std::move(name)), bounds_(bounds), visible_(visible) {}
  virtual ~TControl() = default;
  TControl(const TControl&) = delete;
  TControl& operator=(const TControl&) = delete;

  ControlKind Kind() const { return kind_; }
  const std::string& Name() const { return name_; }

  std::int32_t Left() const { return bounds_.Left; }
  std::int32_t Top() const { return bounds_.Top; }
  std::int32_t Width() const { return bounds_.Width; }
  std::int32_t Height() const { return bounds_.Height; }
  const Rect& Bounds() const { return bounds_; }
  bool Visible() const { return visible_; }

  void SetLeft(std::int32_t v) { SetBounds({v, bounds_.Top, bounds_.Width, bounds_.Height}); }
  void SetTop(std::int32_t v) { SetBounds({bounds_.Left, v, bounds_.Width, bounds_.Height}); }
  void SetWidth(std::int32_t v) { SetBounds({bounds_.Left, bounds_.Top, v, bounds_.Height}); }
  void SetHeight(std::int32_t v) { SetBounds({bounds_.Left, bounds_.Top, bounds_.Width, v}); }
  void SetBounds(const Rect& r);
  void SetVisible(bool v);

  // Bounds on the window's client area; controls of the strip are placed relative to it.
  Rect ClientBounds() const;
  void SetParent(const TControl* parent) { parent_ = parent; }
  const TControl* Parent() const { return parent_; }

  void SetObserver(ControlObserver* observer) { observer_ = observer; }

 protected:
  // Tells the observer of a change to the look; the bounds stay. A hidden control paints nothing,
  // so a change to its look shows nowhere.
  void LookChanged() {
    if (visible_) Notify(bounds_);
  }

 private:
  // `before` is in the parent's coordinates; the observer hears client coordinates.
  void Notify(const Rect& before);

  ControlKind kind_;
  std::string name_;
  Rect bounds_;
  bool visible_;
  const TControl* parent_ = nullptr;
  ControlObserver* observer_ = nullptr;
};

enum class ShapeFigure { Rectangle, Ellipse, Circle, RoundRect };

// A shape: its figure inside the bounds, an outline of the pen's width inside the edge and the
// inside filled with the brush. A clear pen draws no outline.
class TShape : public TControl {
 public:
  struct Look {
    ShapeFigure figure = ShapeFigure::Rectangle;
    TColor brush = clBlack;
    TColor pen = clBlack;
    int penWidth = 1;
    bool penClear = false;
  };
  TShape(std::string name, Rect bounds, Look look, bool visible = true)
      : TControl(ControlKind::Shape, std::move(name), bounds, visible), look_(look) {}

  ShapeFigure Shape() const { return look_.figure; }
  TColor BrushColor() const { return look_.brush; }
  TColor PenColor() const { return look_.pen; }
  int PenWidth() const { return look_.penWidth; }
  bool PenClear() const { return look_.penClear; }

  void SetShape(ShapeFigure figure);
  void SetBrushColor(TColor color);

 private:
  Look look_;
};

// The pictures the game's image controls can show.
enum class Picture { ExtraLife, Teleporter };

class TImage : public TControl {
 public:
  TImage(std::string name, Rect bounds, Picture picture, bool transparent, bool visible = true)
      : TControl(ControlKind::Image, std::move(name), bounds, visible),
        picture_(picture),
        transparent_(transparent) {}
  Picture GetPicture() const { return picture_; }
  // A transparent picture leaves its black pixels undrawn.
  bool Transparent() const { return transparent_; }

 private:
  Picture picture_;
  bool transparent_;
};

// The typefaces of the stored layouts; the screen picks what stands in for each.
enum class FontFace { MSSansSerif, Tahoma, TimesNewRoman };

struct TFont {
  FontFace face = FontFace::MSSansSerif;
  int pixelHeight = 11;  // character height in pixels
  TColor color = clWindowText;
  bool bold = false;
};

// "MS Sans Serif" 8 pt on a screen of 96 pixels per inch: the font of every window of the game,
// which its controls take unless they have one of their own.
constexpr TFont kWindowFont{FontFace::MSSansSerif, 11, clWindowText, false};

// Where a label's text lies across its bounds; it always starts at the top.
enum class TAlignment { LeftJustify, Center, RightJustify };

class TLabel : public TControl {
 public:
  // A label with a ground paints its bounds in the ground colour before the text.
  TLabel(std::string name, Rect bounds, std::string caption, TFont font, bool transparent,
         TColor ground = clBlack, bool visible = true,
         TAlignment alignment = TAlignment::LeftJustify)
      : TControl(ControlKind::Label, std::move(name), bounds, visible),
        caption_(std::move(caption)),
        font_(font),
        transparent_(transparent),
        ground_(ground),
        alignment_(alignment) {}

  const std::string& Caption() const { return caption_; }
  const TFont& Font() const { return font_; }
  bool Transparent() const { return transparent_; }
  TColor Ground() const { return ground_; }
  TAlignment Alignment() const { return alignment_; }
  void SetCaption(const std::string& caption);

 private:
  std::string caption_;
  TFont font_;
  bool transparent_;
  TColor ground_;
  TAlignment alignment_;
};

// A flat panel without bevel: its colour, and a caption centred in it.
class TPanel : public TControl {
 public:
  TPanel(std::string name, Rect bounds, std::string caption, TColor color, TFont font,
         bool visible = true)
      : TControl(ControlKind::Panel, std::move(name), bounds, visible),
        caption_(std::move(caption)),
        color_(color),
        font_(font) {}
  const std::string& Caption() const { return caption_; }
  TColor Color() const { return color_; }
  const TFont& Font() const { return font_; }

 private:
  std::string caption_;
  TColor color_;
  TFont font_;
};

class TProgressBar : public TControl {
 public:
  TProgressBar(std::string name, Rect bounds, int min, int max, int position)
      : TControl(ControlKind::ProgressBar, std::move(name), bounds, true),
        min_(min),
        max_(max),
        position_(position) {}
  int Min() const { return min_; }
  int Max() const { return max_; }
  int Position() const { return position_; }
  // Kept within Min .. Max, as a progress bar does.
  void SetPosition(int position);

 private:
  int min_;
  int max_;
  int position_;
};

}  // namespace korvalo
