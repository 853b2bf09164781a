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

namespace korvalo {

class TForm1;
class Surface;

// The main window's client area: presents the surface with the windowed controls above it.
// Changes collect as dirty rectangles, merged into one region that is handed to the toolkit once
// per event batch, just before the window repaints, and reach the screen together.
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
  GameView(const TForm1& form, Surface& surface, QWidget* parent = nullptr);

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
  // Puts one area of the composed frame on the screen enlarged.
  void Present(QPainter& p, const QRect& gameArea, int block);
  // The part of the window, in the view's coordinates, that shows this area of the game.
  QRect ViewAreaOf(const QRect& gameArea) const;
  // An area of the game that changed: kept until the window repaints.
  void NoteChanged(const QRect& gameArea);
  // The changes kept since the last repaint, handed to the toolkit in one region.
  void HandOverChanges();
  // Paints the areas through the painter: for devices whose pixels are not the surface's own.
  void PaintThroughPainter(QPainter& p, int block);
  // Writes the areas straight into the screen's image, whose pixel at `corner` shows the picture's
  // top-left corner; only what lies above the surface is composed by a painter.
  void PaintStraight(QPainter& p, QImage& screen, QPoint corner, int block);

  const TForm1& form_;
  Surface& surface_;
  int scale_ = 1;
  bool filling_ = false;
  qreal fittedPixelRatio_ = 1;
  // The window at its own size, composed before it is enlarged; made with the first enlarged paint.
  QImage frame_;
  bool firstFramePainted_ = false;
  // Areas of the game changed since they were last handed to the toolkit, merged.
  std::vector<QRect> changed_;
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
