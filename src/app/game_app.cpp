#include "app/game_app.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "app/dispatch.h"

namespace korvalo {

GameApp::GameApp(std::vector<std::string> args, std::unique_ptr<HighScoreStore> store)
    : timers_([this](const std::function<void()>& handler) { Dispatch(host_, handler); }),
      store_(std::move(store)),
      form_(Form1Services{timers_, host_, surface_, random_, *store_, std::move(args),
                          DataDirectory()}),
      window_(form_, surface_, host_) {
  surface_.Attach(form_);
  host_.SetMainWindow(&window_);
  form_.FormCreate();
  surface_.RefreshWindow();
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
