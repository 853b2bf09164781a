#include <QApplication>
#include <memory>
#include <string>
#include <vector>

#include "app/game_app.h"
#include "render/fonts.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  korvalo::InstallFontStandIns();
  const std::vector<std::string> args(argv + 1, argv + argc);
  korvalo::GameApp game(args, std::make_unique<korvalo::SettingsHighScoreStore>());
  game.Window().show();
  return QApplication::exec();
}
