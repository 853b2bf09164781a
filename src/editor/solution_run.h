// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QString>
#include <QTimer>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "levels/replay.h"
#include "levels/solver.h"
#include "paint/pixel_canvas.h"
#include "render/qt_text_painter.h"

class QWidget;

namespace korvalo::editor {

// Runs the solver on a worker thread while a box shows how far it got and offers to cancel.
// Nothing when it was cancelled; `error` says why when the level cannot be played.
std::optional<levels::Solution> SolveWithProgress(QWidget* parent, const std::string& level,
                                               QString* error);

// Plays a key script on a level as the game would, a tick every 100 ms, and hands each picture
// of the playfield on.
class SolutionPlayer {
 public:
  // Throws levels::LevelError when the level cannot be laid out.
  SolutionPlayer(const std::string& level, levels::KeyScript script);

  std::function<void(const QImage&)> onFrame;
  std::function<void(levels::PlayEnd)> onEnd;

  void Start();
  void Stop();
  bool Running() const { return timer_.isActive(); }

 private:
  void Tick();

  QtTextPainter text_;
  PixelCanvas canvas_{&text_};
  levels::ReplayGame game_;
  levels::KeyScript script_;
  std::size_t next_ = 0;
  QTimer timer_;
};

}  // namespace korvalo::editor
