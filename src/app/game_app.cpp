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

// Wires the program together, creates the secondary windows on demand and locates the data
// directory. Members initialise in their declared order, so the store is already moved into store_
// when windows_ takes a reference to it. The canvas and host must know the form and window before
// FormCreate runs, and the canvas is refreshed afterwards.
GameApp::GameApp(std::vector<std::string> args, std::unique_ptr<SettingsStore> store,
                 std::unique_ptr<SettingsStore> viewStore)
    : timers_([this](const std::function<void()>& handler) { Dispatch(host_, handler); }),
      store_(std::move(store)),
      windows_({timers_, host_, canvas_, random_, *store_, std::move(args), DataDirectory(),
                CheatAccessCode(), *this}),
      window_(windows_.form1, canvas_, host_, std::move(viewStore)) {
  canvas_.Attach(windows_.form1);
  host_.SetMainWindow(&window_, window_.View());
  windows_.FormCreate();
  canvas_.RefreshWindow();
}

CheatConsoleWindow& GameApp::Form2Window() {
  // Owned twice, by this pointer and by window_ as Qt parent: declared after window_, it is
  // destroyed first and leaves the parent's child list.
  if (!form2Window_)
    form2Window_ = std::make_unique<CheatConsoleWindow>(canvas_, windows_.form2, host_, &window_);
  return *form2Window_;
}

FinalResultWindow& GameApp::Form3Window() {
  if (!form3Window_)
    form3Window_ = std::make_unique<FinalResultWindow>(canvas_, windows_.form3, host_, &window_);
  return *form3Window_;
}

HighScoreWindow& GameApp::Form4Window() {
  if (!form4Window_)
    form4Window_ = std::make_unique<HighScoreWindow>(windows_.form4, host_, &window_);
  return *form4Window_;
}

std::string GameApp::DataDirectory() {
  const QDir bin(QCoreApplication::applicationDirPath());
  // The first existing directory wins: a program in /usr/bin tries /usr/share/korvalo2, then
  // /usr/bin/data, and falls back to /usr/bin.
  for (const char* candidate : {"../share/korvalo2", "data"}) {
    const QString dir = bin.filePath(QString::fromLatin1(candidate));
    if (QFileInfo(dir).isDir()) return QDir::cleanPath(dir).toStdString();
  }
  return bin.path().toStdString();
}

}  // namespace korvalo
