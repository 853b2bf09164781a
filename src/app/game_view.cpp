// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/game_view.h"

#include <QEvent>
#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>
#include <QTimer>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <optional>
#include <utility>

#include "app/startup_clock.h"
#include "game/form1.h"
#include "paint/pixel_canvas.h"
#include "render/blit.h"
#include "render/qt_pixels.h"

namespace korvalo {

namespace {

const QRect kGameRect(0, 0, TForm1::kClientWidth, TForm1::kClientHeight);

// Device pixel ratios come as floating point; 2 may arrive a hair below 2.
constexpr qreal kRatioSlack = 1e-6;

// The most pixels of the window composed at a time for a paint: a tick's areas are far smaller,
// and a whole window (an expose, a new level) goes in bands of 29 full rows, 64 kB.
constexpr int kBandPixels = 16384;

// A picture with every pixel repeated into a block x block square: nearest-neighbour enlargement
// done by hand, so that no sampling rule of a painter can shift or blend a pixel.
QImage Enlarged(const QImage& picture, int block) {
  QImage out(picture.size() * block, QImage::Format_RGB32);
  const std::size_t rowBytes = static_cast<std::size_t>(out.width()) * sizeof(QRgb);
  for (int y = 0; y < picture.height(); ++y) {
    const auto* in = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
    auto* firstRow = reinterpret_cast<QRgb*>(out.scanLine(y * block));
    for (int x = 0; x < picture.width(); ++x) std::fill_n(firstRow + x * block, block, in[x]);
    for (int r = 1; r < block; ++r) std::memcpy(out.scanLine(y * block + r), firstRow, rowBytes);
  }
  return out;
}

// The smallest rectangle of whole units that holds `r` divided by `unit`.
QRect DividedOutward(const QRect& r, int unit) {
  const int left = r.left() / unit;
  const int top = r.top() / unit;
  const int right = (r.left() + r.width() + unit - 1) / unit;
  const int bottom = (r.top() + r.height() + unit - 1) / unit;
  return QRect(left, top, right - left, bottom - top);
}

QRect ScaledOutward(const QRect& r, qreal factor) {
  return QRectF(QPointF(r.topLeft()) * factor, QSizeF(r.size()) * factor).toAlignedRect();
}

// The image the painter draws into, when it is one that takes the window's pixels as they are
// and the painter maps the picture onto it by a whole number of pixels; `corner` is then where the
// painter's origin lies in it. Else none: a grab into a pixmap, a screen of 16-bit colour.
QImage* StraightTarget(QPainter& p, QPoint& corner) {
  QPaintDevice* device = p.paintEngine()->paintDevice();
  if (device == nullptr || device->devType() != QInternal::Image) return nullptr;
  auto* image = static_cast<QImage*>(device);
  if (!TakesOpaquePixelsAsTheyAre(image->format())) return nullptr;
  const QTransform t = p.deviceTransform();
  if (t.type() > QTransform::TxTranslate) return nullptr;
  corner = QPoint(static_cast<int>(std::lround(t.dx())), static_cast<int>(std::lround(t.dy())));
  if (QPointF(corner) != QPointF(t.dx(), t.dy())) return nullptr;
  return image;
}

}  // namespace

GameView::GameView(PixelCanvas& canvas, QWidget* parent) : QWidget(parent), canvas_(canvas) {
  FitSize();
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFocusPolicy(Qt::StrongFocus);
  canvas_.OnFirstChange = [this](const Area& area) { NoteFirstChange(ToQRect(area)); };
}

GameView::~GameView() {
  canvas_.OnFirstChange = nullptr;
}

// A tick changes the window in a dozen small areas. Each `update()` costs the toolkit more than
// painting the area, so the first change of a batch asks for the repaint and the canvas keeps the
// rest, merged, to be handed over in one region when the window's repaint request comes round (or,
// where the toolkit repaints without one, at the next paint).
void GameView::NoteFirstChange(const QRect& gameArea) {
  // A hidden view is painted whole when it shows again.
  if (!isVisible() || !updatesEnabled()) return;
  if (watchedWindow_ != window()) {
    if (watchedWindow_) watchedWindow_->removeEventFilter(this);
    watchedWindow_ = window();
    watchedWindow_->installEventFilter(this);
  }
  update(ViewAreaOf(gameArea));
}

void GameView::HandOverChanges(const QRegion& beingPainted) {
  const std::vector<Area> changed = canvas_.TakeChanges();
  if (changed.empty()) return;
  // One game pixel on one screen pixel, at the view's corner: the areas as they are.
  const bool asTheyAre = ViewAreaOf(kGameRect) == kGameRect;
  QRegion onView;
  for (const Area& area : changed) onView += asTheyAre ? ToQRect(area) : ViewAreaOf(ToQRect(area));
  // What the paint at hand covers shows the composed changes already.
  onView -= beingPainted;
  if (!onView.isEmpty()) update(onView);
}

bool GameView::eventFilter(QObject* watched, QEvent* event) {
  if (watched == watchedWindow_ && event->type() == QEvent::UpdateRequest) HandOverChanges();
  return QWidget::eventFilter(watched, event);
}

void GameView::SetScale(int scale) {
  scale_ = std::clamp(scale, 1, kMaxScale);
  FitSize();
  update();
}

QSize GameView::DeviceSize(qreal devicePixelRatio) const {
  return ScaledOutward(rect(), devicePixelRatio).size();
}

int GameView::BlockSize(qreal devicePixelRatio, QSize device) const {
  if (filling_) {
    const int fitting =
        std::min(device.width() / kGameRect.width(), device.height() / kGameRect.height());
    return std::max(1, fitting);
  }
  const int density = std::max(1, static_cast<int>(std::floor(devicePixelRatio + kRatioSlack)));
  return scale_ * density;
}

QPoint GameView::PictureOrigin(int block, QSize device) const {
  if (!filling_) return {0, 0};
  const QSize spare = device - kGameRect.size() * block;
  return {std::max(0, spare.width() / 2), std::max(0, spare.height() / 2)};
}

QSize GameView::SizeAt(int scale) const {
  const qreal ratio = devicePixelRatioF();
  const int density = std::max(1, static_cast<int>(std::floor(ratio + kRatioSlack)));
  const QRect device(QPoint(0, 0), kGameRect.size() * std::clamp(scale, 1, kMaxScale) * density);
  return ScaledOutward(device, 1 / ratio - kRatioSlack).size();
}

void GameView::SetFilling(bool filling) {
  filling_ = filling;
  if (filling_) {
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  } else {
    FitSize();
  }
  update();
}

void GameView::FitSize() {
  fittedPixelRatio_ = devicePixelRatioF();
  if (!filling_) setFixedSize(SizeAt(scale_));
}

QRect GameView::ViewAreaOf(const QRect& gameArea) const {
  const qreal ratio = devicePixelRatioF();
  const QSize device = DeviceSize(ratio);
  const int block = BlockSize(ratio, device);
  const QRect onDevice(gameArea.topLeft() * block + PictureOrigin(block, device),
                       gameArea.size() * block);
  return ScaledOutward(onDevice, 1 / ratio);
}

void GameView::paintEvent(QPaintEvent* event) {
  // Changes that came while the toolkit held back a repaint (a window not yet exposed keeps its
  // dirty areas and paints them when it is): this paint did not come through the window's
  // repaint request, so what this paint does not cover is handed over for the next one.
  HandOverChanges(event->region());
  QPainter p(this);
  // The device actually painted: the screen's backing store, or an image when grabbed.
  const qreal ratio = p.paintEngine()->paintDevice()->devicePixelRatioF();
  const QSize device = DeviceSize(ratio);
  const int block = BlockSize(ratio, device);
  const QPoint origin = PictureOrigin(block, device);
  // From here on one unit is one device pixel, so an enlarged block lands exactly on the grid.
  p.setWorldTransform(QTransform::fromScale(1 / ratio, 1 / ratio));

  const QRect picture(QPoint(0, 0), kGameRect.size() * block);
  onPicture_.clear();
  gameAreas_.clear();
  for (const QRect& area : event->region()) {
    const QRect onDevice = ScaledOutward(area, ratio).translated(-origin) & picture;
    if (onDevice.isEmpty()) continue;
    onPicture_.push_back(onDevice);
    gameAreas_.push_back(DividedOutward(onDevice, block));
  }
  // Black around the picture: in full screen, and beside it where the screen's pixel ratio is
  // not whole.
  const QRect wholeView(QPoint(0, 0), device);
  if (!picture.translated(origin).contains(wholeView)) {
    const QRegion around = QRegion(wholeView) - picture.translated(origin);
    for (const QRect& r : around) p.fillRect(r, Qt::black);
  }
  p.translate(origin);
  QPoint corner;
  QImage* screen = StraightTarget(p, corner);
  for (std::size_t i = 0; i < gameAreas_.size(); ++i) {
    const QRect& area = gameAreas_[i];
    for (int top = area.top(); top <= area.bottom();) {
      const int rows = ComposeBand(area, top);
      const QImage band = ImageOver(std::as_const(part_));
      const QPoint bandCorner(area.left() * block, top * block);
      if (screen != nullptr) {
        // The band's rows copied as they are, with no painter state, clipping or image
        // conversion.
        const QRect onPicture = onPicture_[i] & QRect(bandCorner, band.size() * block);
        CopyEnlarged(band, block, corner + bandCorner, *screen, onPicture.translated(corner));
      } else if (block == 1) {
        // A device whose pixels are not the window's own: through the painter.
        p.drawImage(bandCorner, band);
      } else {
        p.drawImage(bandCorner, Enlarged(band, block));
      }
      top += rows;
    }
  }

  // Moved to a screen of another density: take the size that fits it.
  if (std::abs(devicePixelRatioF() - fittedPixelRatio_) > kRatioSlack) {
    QTimer::singleShot(0, this, [this] {
      FitSize();
      update();
    });
  }

  if (std::FILE* log = PerfLog()) {
    long long pixels = 0;
    for (const QRect& area : gameAreas_)
      pixels += static_cast<long long>(area.width()) * area.height();
    std::fprintf(log, "paint %lld %zu %lld\n", static_cast<long long>(BootTimeMicroseconds()),
                 gameAreas_.size(), pixels);
  }

  if (!firstFramePainted_) {
    firstFramePainted_ = true;
    // For measuring start-up: how long from exec to the first painted frame.
    if (qEnvironmentVariableIsSet("KORVALO_REPORT_FIRST_FRAME")) {
      std::fprintf(stderr, "first frame after %.1f ms (CPU %.1f ms)\n",
                   MillisecondsSinceProcessStart(), ProcessCpuMilliseconds());
    }
  }
}

int GameView::ComposeBand(const QRect& area, int top) {
  const int rows = std::clamp(kBandPixels / std::max(1, area.width()), 1, area.bottom() + 1 - top);
  part_.width = area.width();
  part_.height = rows;
  part_.left = area.left();
  part_.top = top;
  part_.pixels.resize(static_cast<std::size_t>(part_.width) * static_cast<std::size_t>(rows));
  canvas_.ComposePart(part_);
  return rows;
}

void ChooseFrameTransport(const StartView& view) {
  constexpr const char* kVariable = "QT_XCB_NO_MITSHM";
  const QByteArray own = qgetenv(kVariable);
  if (own.isNull()) {
    const bool manyPixels = view.fullScreen || view.scale.value_or(1) >= kSharedFramesFromScale;
    if (!manyPixels) qputenv(kVariable, "1");
  } else if (own == "0") {
    // Qt turns shared memory off whenever the variable is set, whatever its value.
    qunsetenv(kVariable);
  }
}

std::optional<int> ParseScale(std::string_view text) {
  int value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  const bool plainDigits = !text.empty() && text.front() != '-' && text.front() != '+';
  if (!plainDigits || error != std::errc() || stop != end) return std::nullopt;
  if (value < 1 || value > kMaxScale) return std::nullopt;
  return value;
}

ScaleOption TakeScaleOption(std::vector<std::string>& args) {
  constexpr std::string_view kName = "--scale";
  constexpr std::string_view kNameWithValue = "--scale=";
  ScaleOption option;
  std::vector<std::string> gameArgs;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == kName) {
      option = {true, i + 1 < args.size() ? args[++i] : std::string()};
    } else if (arg.starts_with(kNameWithValue)) {
      option = {true, arg.substr(kNameWithValue.size())};
    } else {
      gameArgs.push_back(arg);
    }
  }
  args = std::move(gameArgs);
  return option;
}

}  // namespace korvalo
