#pragma once

#include <QMainWindow>
#include <vector>

class QAction;
class QMenu;

namespace korvalo {

class GameView;
class Host;
class Surface;
class TForm1;
class TMenuItem;

// The game's window: fixed client area of 565 x 434 below the menu bar, close box only. Every key
// goes to the game's key handler first; menu commands and keys pass the dispatch boundary.
class MainWindow : public QMainWindow {
 public:
  MainWindow(TForm1& form, Surface& surface, Host& host);

  GameView* View() const { return view_; }
  // The Qt action that stands for a menu item of the game.
  QAction* ActionOf(const TMenuItem& item) const;

 protected:
  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool focusNextPrevChild(bool next) override;

 private:
  void BuildMenu(QMenu* menu, const TMenuItem& item);
  // The menu shows the game's checks and visibility as they are now.
  void SyncMenu();

  TForm1& form_;
  Host& host_;
  GameView* view_;
  bool shown_ = false;
  std::vector<std::pair<const TMenuItem*, QAction*>> actions_;
};

}  // namespace korvalo
