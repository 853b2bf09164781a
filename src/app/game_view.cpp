// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/game_view.h"

#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>
#include <QTimer>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "app/startup_clock.h"
#include "game/form1.h"
#include "render/surface.h"
#include "render/window_composer.h"

namespace korvalo {

namespace {

const QRect kGameRect(0, 0, TForm1::kClientWidth, TForm1::kClientHeight);

// Device pixel ratios come as floating point; 2 may arrive a hair below 2.
constexpr qreal kRatioSlack = 1e-6;

// One area of the frame with every pixel repeated into a block x block square: nearest-neighbour
// enlargement done by hand, so that no sampling rule of a painter can shift or blend a pixel.
QImage Enlarged(const QImage& frame, const QRect& area, int block) {
  QImage out(area.width() * block, area.height() * block, QImage::Format_RGB32);
  const std::size_t rowBytes = static_cast<std::size_t>(out.width()) * sizeof(QRgb);
  for (int y = 0; y < area.height(); ++y) {
    const auto* in = reinterpret_cast<const QRgb*>(frame.constScanLine(area.y() + y)) + area.x();
    auto* firstRow = reinterpret_cast<QRgb*>(out.scanLine(y * block));
    for (int x = 0; x < area.width(); ++x) std::fill_n(firstRow + x * block, block, in[x]);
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

}  // namespace

GameView::GameView(const TForm1& form, Surface& surface, QWidget* parent)
    : QWidget(parent), form_(form), surface_(surface) {
  FitSize();
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFocusPolicy(Qt::StrongFocus);
  surface_.OnDirty = [this](const QRect& area) { update(ViewAreaOf(area)); };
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
  QPainter p(this);
  // The device actually painted: the screen's backing store, or an image when grabbed.
  const qreal ratio = p.paintEngine()->paintDevice()->devicePixelRatioF();
  const QSize device = DeviceSize(ratio);
  const int block = BlockSize(ratio, device);
  const QPoint origin = PictureOrigin(block, device);
  // From here on one unit is one device pixel, so an enlarged block lands exactly on the grid.
  p.setWorldTransform(QTransform::fromScale(1 / ratio, 1 / ratio));

  std::vector<QRect> gameAreas;
  for (const QRect& area : event->region()) {
    const QRect onDevice = ScaledOutward(area, ratio).translated(-origin);
    const QRect inGame = DividedOutward(onDevice, block) & kGameRect;
    if (!inGame.isEmpty()) gameAreas.push_back(inGame);
  }
  // Black around the picture: in full screen, and beside it where the screen's pixel ratio is
  // not whole.
  const QRect picture(origin, kGameRect.size() * block);
  const QRegion around = QRegion(QRect(QPoint(0, 0), device)) - picture;
  for (const QRect& r : around) p.fillRect(r, Qt::black);
  p.translate(origin);
  if (block == 1) {
    // One screen pixel per game pixel: composed straight onto the screen, with no second copy of
    // the window in memory.
    for (const QRect& area : gameAreas) ComposeWindow(p, form_, surface_, area);
  } else {
    if (frame_.isNull()) frame_ = QImage(kGameRect.size(), QImage::Format_RGB32);
    {
      QPainter framePainter(&frame_);
      for (const QRect& area : gameAreas) ComposeWindow(framePainter, form_, surface_, area);
    }
    for (const QRect& area : gameAreas) Present(p, area, block);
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
    for (const QRect& area : gameAreas)
      pixels += static_cast<long long>(area.width()) * area.height();
    std::fprintf(log, "paint %lld %zu %lld\n", static_cast<long long>(BootTimeMicroseconds()),
                 gameAreas.size(), pixels);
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

void GameView::Present(QPainter& p, const QRect& gameArea, int block) {
  p.drawImage(gameArea.topLeft() * block, Enlarged(frame_, gameArea, block));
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
