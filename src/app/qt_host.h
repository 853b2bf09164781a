// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QTimer>

#include "app/wave_player.h"
#include "dialogs/windowed_host.h"

class QWidget;

namespace korvalo {

// The game's boxes, prompts and windows as Qt dialogs, modal to the main window and centred on it.
class QtHost : public WindowedHost {
 public:
  QtHost();

  // The main window, and the view inside it that shows the game's client area.
  void SetMainWindow(QWidget* window, const QWidget* gameView) {
    window_ = window;
    gameView_ = gameView;
  }

  void ShowMessage(const std::string& text) override;
  void ShowError(const std::string& text) override;
  bool AskYesNo(const std::string& text, const std::string& caption) override;
  std::string InputBox(const std::string& caption, const std::string& prompt,
                       const std::string& preset) override;
  void PlaySoundSync(const std::string& file) override;
  void CloseMainWindow() override;
  WindowSize OuterWindowSize() override;
  std::uint32_t TimeOfDayMs() override;

  const WavePlayer& Sound() const { return sound_; }

  // The caption of the message and error boxes: the program's file name without extension.
  static QString ProgramName();

 private:
  QWidget* window_ = nullptr;
  const QWidget* gameView_ = nullptr;
  WavePlayer sound_;
  // Closes the audio once the sounds are over (see PlaySoundSync).
  QTimer audioQuiet_;
};

}  // namespace korvalo
