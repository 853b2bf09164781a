// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/game_app.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "app/game_settings.h"
#include "app/game_view.h"
#include "game/dispatch.h"

namespace korvalo {

GameApp::GameApp(std::vector<std::string> args, std::unique_ptr<SettingsStore> store,
                 std::unique_ptr<SettingsStore> viewStore)
    : timers_([this](const std::function<void()>& handler) { Dispatch(host_, handler); }),
      store_(std::move(store)),
      form_(Form1Services{timers_, host_, surface_, random_, *store_, std::move(args),
                          DataDirectory()}),
      window_(form_, surface_, host_, std::move(viewStore)),
      form2_(form_, timers_, CheatAccessCode()),
      form3_(form_, timers_),
      form4_(*store_) {
  surface_.Attach(form_);
  host_.SetMainWindow(&window_, window_.View());
  host_.OnShowCheatConsole = [this] { Form2Window().exec(); };
  host_.OnShowFinalResult = [this] { Form3Window().show(); };
  host_.OnShowHighScoreView = [this] { Form4Window().ShowView(); };
  form_.FormCreate();
  form2_.FormCreate();
  surface_.RefreshWindow();
}

CheatConsoleWindow& GameApp::Form2Window() {
  if (!form2Window_) form2Window_ = std::make_unique<CheatConsoleWindow>(form2_, host_, &window_);
  return *form2Window_;
}

FinalResultWindow& GameApp::Form3Window() {
  if (!form3Window_) form3Window_ = std::make_unique<FinalResultWindow>(form3_, host_, &window_);
  return *form3Window_;
}

HighScoreWindow& GameApp::Form4Window() {
  if (!form4Window_) form4Window_ = std::make_unique<HighScoreWindow>(form4_, host_, &window_);
  return *form4Window_;
}

std::string GameApp::DataDirectory() {
  const QDir bin(QCoreApplication::applicationDirPath());
  for (const char* candidate : {"../share/korvalo2", "data"}) {
    const QString dir = bin.filePath(QString::fromLatin1(candidate));
    if (QFileInfo(dir).isDir()) return QDir::cleanPath(dir).toStdString();
  }
  return bin.path().toStdString();
}

}  // namespace korvalo
