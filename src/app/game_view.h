// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QPointer>
#include <QRegion>
#include <QWidget>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "paint/pixels.h"

namespace korvalo {

class PixelCanvas;

// The main window's client area: presents the window the canvas composes, the windowed controls
// above the surface. The first change of a batch asks for a repaint; just before the window
// repaints, the areas changed since are handed over in one region, so the toolkit paints only
// those, together. A paint composes what it shows right then, a band of rows at a time: the view
// keeps no second copy of the window.
//
// On a large screen the whole picture is enlarged by a whole number, every game pixel becoming a
// square block of screen pixels, so the pixel art stays sharp and the game keeps its own 565 x 434
// coordinates. The enlargement is the player's scale times the whole part of the screen's device
// pixel ratio; menus and dialogs follow the toolkit's own scaling.
//
// In full screen the view takes whatever room the window gives it and shows the picture at the
// largest whole-number enlargement that fits, centred on black.
class GameView : public QWidget {
 public:
  explicit GameView(PixelCanvas& canvas, QWidget* parent = nullptr);
  ~GameView() override;

  // The player's enlargement, 1 for none. The view takes the size it needs at once.
  void SetScale(int scale);
  int Scale() const { return scale_; }
  // The fixed size the view takes at this scale on its screen.
  QSize SizeAt(int scale) const;
  // On: any size, the picture as large as fits and centred. Off: the fixed size of the scale.
  void SetFilling(bool filling);
  bool Filling() const { return filling_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Screen pixels per game pixel on a device with this pixel ratio, for a view this many device
  // pixels large.
  int BlockSize(qreal devicePixelRatio, QSize device) const;
  // Where the picture's top-left corner lies on the device, for a view this large.
  QPoint PictureOrigin(int block, QSize device) const;
  // The view's own size in device pixels.
  QSize DeviceSize(qreal devicePixelRatio) const;
  // The fixed size that holds the enlarged picture on the view's screen.
  void FitSize();
  // The part of the window, in the view's coordinates, that shows this area of the game.
  QRect ViewAreaOf(const QRect& gameArea) const;
  // The first change of a batch: asks for the window's repaint request.
  void NoteFirstChange(const QRect& gameArea);
  // Hands the areas changed since the last time to the toolkit in one region, but for what the
  // paint at hand covers.
  void HandOverChanges(const QRegion& beingPainted = QRegion());
  // The window's pixels of a band of `area` composed into part_ (its rows from `top` on, as many
  // as a band holds); gives the band's rows.
  int ComposeBand(const QRect& area, int top);

  PixelCanvas& canvas_;
  int scale_ = 1;
  bool filling_ = false;
  qreal fittedPixelRatio_ = 1;
  // One band of the window as the canvas composes it for the paint at hand.
  PixelImage part_;
  bool firstFramePainted_ = false;
  // The window whose repaint requests come just before it repaints; watched for them.
  QPointer<QWidget> watchedWindow_;
  // Of the paint at hand: its parts of the picture in device pixels from the picture's corner,
  // and the areas of the game they show (kept between paints to spare the allocations).
  std::vector<QRect> onPicture_;
  std::vector<QRect> gameAreas_;
};

// Before the application connects to an X display: how the frames travel to the X server. At the
// first two sizes through its socket: the frames are small, and a shared image costs a round trip
// to the server before every paint. From kSharedFramesFromScale on, and in full screen, through
// shared memory, the platform's default: there the pixels are many (full screen enlarges by 2 on
// the common 1920 × 1080 screens, where the two ways cost about the same, and by 3 and more on
// larger ones). The user's own QT_XCB_NO_MITSHM stands: "0" keeps shared memory, any other value
// turns it off as in every Qt program.
inline constexpr int kSharedFramesFromScale = 3;
// What the window will show at start, as far as it is known before the display is open: the size
// asked for at start, or else the one kept from the last run.
struct StartView {
  std::optional<int> scale;
  bool fullScreen = false;
};
void ChooseFrameTransport(const StartView& view);

// The largest enlargement the player may ask for.
inline constexpr int kMaxScale = 8;

// A whole number from 1 to kMaxScale, written in plain digits; nothing for any other text.
std::optional<int> ParseScale(std::string_view text);

// "--scale N" or "--scale=N" on the command line: removed from the arguments so that the game sees
// only its own, and the text of the last N given (empty when N is missing).
struct ScaleOption {
  bool given = false;
  std::string value;
};
ScaleOption TakeScaleOption(std::vector<std::string>& args);

}  // namespace korvalo
