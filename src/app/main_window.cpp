#include "app/main_window.h"

#include <QActionGroup>
#include <QKeyEvent>
#include <QLayout>
#include <QMenuBar>
#include <QShowEvent>
#include <QTimer>

#include "game/dispatch.h"
#include "app/game_view.h"
#include "app/key_codes.h"
#include "app/key_recorder.h"
#include "game/form1.h"

namespace korvalo {

namespace {

constexpr QPoint kPlaceOnScreen(308, 197);

}  // namespace

MainWindow::MainWindow(TForm1& form, Surface& surface, Host& host)
    : QMainWindow(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                               Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      form_(form),
      host_(host),
      view_(new GameView(form, surface, this)) {
  setWindowTitle(QStringLiteral("Korvalo 2"));
  setCentralWidget(view_);
  for (const TMenuItem* top : form_.MainMenu1.Items()) {
    QMenu* menu = menuBar()->addMenu(QString::fromStdString(top->Caption()));
    BuildMenu(menu, *top);
  }
  layout()->setSizeConstraint(QLayout::SetFixedSize);
  move(kPlaceOnScreen);
  view_->setFocus();
  AttachKeyRecorderFromEnvironment(*this, form_);
}

void MainWindow::BuildMenu(QMenu* menu, const TMenuItem& item) {
  connect(menu, &QMenu::aboutToShow, this, [this] { SyncMenu(); });
  QActionGroup* radioGroup = nullptr;
  for (const TMenuItem* child : item.Items()) {
    if (child->IsSeparator()) {
      actions_.emplace_back(child, menu->addSeparator());
      continue;
    }
    const QString caption = QString::fromStdString(child->Caption());
    if (!child->Items().empty()) {
      QMenu* sub = menu->addMenu(caption);
      actions_.emplace_back(child, sub->menuAction());
      BuildMenu(sub, *child);
      continue;
    }
    QAction* action = menu->addAction(caption);
    // Items that carry a check in the layout keep one; radio items show as a group.
    action->setCheckable(child->Checked() || child->RadioItem());
    if (child->RadioItem()) {
      if (radioGroup == nullptr) radioGroup = new QActionGroup(menu);
      radioGroup->addAction(action);
    }
    if (child->IsDefault()) {
      QFont bold = action->font();
      bold.setBold(true);
      action->setFont(bold);
    }
    connect(action, &QAction::triggered, this, [this, child] {
      Dispatch(host_, [child] { child->Click(); });
      SyncMenu();
    });
    actions_.emplace_back(child, action);
  }
  SyncMenu();
}

void MainWindow::SyncMenu() {
  for (const auto& [item, action] : actions_) {
    action->setVisible(item->Visible());
    if (action->isCheckable()) action->setChecked(item->Checked());
  }
}

QAction* MainWindow::ActionOf(const TMenuItem& item) const {
  for (const auto& [it, action] : actions_) {
    if (it == &item) return action;
  }
  return nullptr;
}

void MainWindow::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  if (shown_) return;
  shown_ = true;
  // The first showing runs once the window is up, so a box it opens sits on a visible window.
  QTimer::singleShot(0, this, [this] {
    Dispatch(host_, [this] { form_.FormShow(); });
    SyncMenu();
  });
}

void MainWindow::keyPressEvent(QKeyEvent* event) {
  const std::uint16_t key = VirtualKeyOf(*event);
  KeyRecorder* recorder = KeyRecorderOf(*this);
  if (recorder != nullptr) recorder->KeyPressed(key);
  Dispatch(host_, [this, key] { form_.FormKeyDown(key); });
  if (recorder != nullptr) recorder->KeyHandled(key);
  SyncMenu();
  event->accept();
}

// Tab is a key of the game like any other, not a move between controls.
bool MainWindow::focusNextPrevChild(bool /*next*/) { return false; }

}  // namespace korvalo
