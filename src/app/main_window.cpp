// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/main_window.h"

#include <QActionGroup>
#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLayout>
#include <QMenuBar>
#include <QScreen>
#include <QShowEvent>
#include <QTimer>
#include <QWindow>
#include <algorithm>

#include "app/game_view.h"
#include "app/qt_key_translation.h"
#include "app/window_place.h"
#include "app/window_recorder.h"
#include "game/dispatch.h"
#include "game/form1.h"

namespace korvalo {

namespace {

constexpr QPoint kPlaceOnScreen(308, 197);

// Shown in the menu's right-hand column beside a size that the screen cannot hold.
const QString kDoesNotFit = QStringLiteral("passt nicht auf den Bildschirm");

QString SizeCaption(int scale) {
  return QStringLiteral("Größe %1×").arg(scale);
}

}  // namespace

MainWindow::MainWindow(TForm1& form, PixelCanvas& canvas, Host& host,
                       std::unique_ptr<SettingsStore> viewStore)
    : QMainWindow(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                               Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      form_(form),
      host_(host),
      view_(new GameView(canvas, this)),
      viewSettings_(std::move(viewStore)) {
  setWindowTitle(QStringLiteral("Korvalo 2"));
  setCentralWidget(view_);
  for (const TMenuItem* top : form_.MainMenu1.Items()) {
    QMenu* menu = menuBar()->addMenu(QString::fromStdString(top->Caption()));
    BuildMenu(menu, *top);
  }
  BuildViewMenu(menuBar()->addMenu(QStringLiteral("Ansicht")));
  layout()->setSizeConstraint(QLayout::SetFixedSize);
  if (ProgramPlacesWindows()) move(kPlaceOnScreen);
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

void MainWindow::BuildViewMenu(QMenu* menu) {
  connect(menu, &QMenu::aboutToShow, this, [this] { SyncViewMenu(); });
  auto* sizes = new QActionGroup(menu);
  // None is checked while the command line asks for a size the menu does not offer.
  sizes->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
  for (int scale = 1; scale <= kMenuScales; ++scale) {
    QAction* action = menu->addAction(SizeCaption(scale));
    action->setCheckable(true);
    sizes->addAction(action);
    connect(action, &QAction::triggered, this, [this, scale] { ChooseScale(scale); });
    sizeActions_.at(static_cast<size_t>(scale - 1)) = action;
  }
  menu->addSeparator();
  fullScreenAction_ = menu->addAction(QStringLiteral("Vollbild"));
  fullScreenAction_->setCheckable(true);
  connect(fullScreenAction_, &QAction::triggered, this, [this] { SetFullScreen(!fullScreen_); });
  SyncViewMenu();
}

void MainWindow::SyncViewMenu() {
  for (int scale = 1; scale <= kMenuScales; ++scale) {
    QAction* action = SizeAction(scale);
    action->setChecked(view_->Scale() == scale);
    // Text after a tab stands in the column of shortcuts, so the caption stays as it is.
    action->setText(Fits(scale) ? SizeCaption(scale) : SizeCaption(scale) + '\t' + kDoesNotFit);
  }
  fullScreenAction_->setChecked(fullScreen_);
}

bool MainWindow::Fits(int scale) const {
  const QSize frame = frameGeometry().size() - geometry().size();
  const QSize window = view_->SizeAt(scale) + QSize(0, menuBar()->sizeHint().height()) + frame;
  const QSize free = screen()->availableGeometry().size();
  return window.width() <= free.width() && window.height() <= free.height();
}

void MainWindow::ShowAtStart(std::optional<int> requestedScale) {
  const ViewSettings::Stored stored =
      requestedScale ? ViewSettings::Stored{requestedScale, false} : viewSettings_.Load();
  const int firstStart =
      FirstStartScale(screen()->availableGeometry().size(), menuBar()->sizeHint().height());
  // The frame the platform gives the window, where it knows one before the window shows, counts
  // in what fits.
  create();
  chosenScale_ = stored.scale.value_or(firstStart);
  // A size kept from a larger screen starts at the largest one this screen holds, and stays kept
  // for the larger screen; a size asked for on the command line is taken as it is.
  view_->SetScale(requestedScale ? chosenScale_ : LargestFitting(chosenScale_));
  if (stored.fullScreen) {
    ApplyFullScreen(true);
  } else {
    KeepOnScreen();
    show();
    // The frame a window gets as it shows counts as well.
    KeepOnScreen();
  }
  SyncViewMenu();
}

int MainWindow::LargestFitting(int scale) const {
  while (scale > 1 && !Fits(scale)) --scale;
  return scale;
}

void MainWindow::ChooseScale(int scale) {
  chosenScale_ = scale;
  ApplyFullScreen(false);
  view_->SetScale(scale);
  KeepOnScreen();
  SyncViewMenu();
  SaveView();
}

void MainWindow::SetFullScreen(bool on) {
  ApplyFullScreen(on);
  SyncViewMenu();
  SaveView();
}

// Full screen lifts the fixed size of the window and the view, which take the whole screen; the
// window keeps its menu bar. Back in a window, both are fixed again at the chosen size.
void MainWindow::ApplyFullScreen(bool on) {
  if (on == fullScreen_) return;
  fullScreen_ = on;
  if (on) {
    if (leavingFullScreen_) {
      // Asked back before the compositor let the window go: it is still unfixed.
      leavingFullScreen_ = false;
      showFullScreen();
      return;
    }
    windowedPlace_ = pos();
    layout()->setSizeConstraint(QLayout::SetDefaultConstraint);
    view_->SetFilling(true);
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    showFullScreen();
    // A desktop without a window manager leaves the state to the program: the window covers the
    // screen itself. Under a window manager this is the place it gets anyway; a Wayland
    // compositor always gives the size itself.
    if (ProgramPlacesWindows()) setGeometry(screen()->geometry());
    return;
  }
  showNormal();
  if (ProgramPlacesWindows()) {
    FixWindowedSize();
    return;
  }
  // While a Wayland compositor still holds the window full screen, a window larger than the
  // screen (a size marked as not fitting) breaks its rules, and it ends the program. The window
  // takes its size once the compositor's answer has come to the window's handle (eventFilter).
  leavingFullScreen_ = true;
  windowHandle()->installEventFilter(this);
}

void MainWindow::FixWindowedSize() {
  view_->SetFilling(false);
  layout()->setSizeConstraint(QLayout::SetFixedSize);
  if (ProgramPlacesWindows()) move(windowedPlace_);
  KeepOnScreen();
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  // The compositor's configuration of the window, as it reaches the program.
  if (leavingFullScreen_ && watched == windowHandle() &&
      event->type() == QEvent::WindowStateChange && event->spontaneous() &&
      !windowHandle()->windowStates().testFlag(Qt::WindowFullScreen)) {
    leavingFullScreen_ = false;
    FixWindowedSize();
  }
  return QMainWindow::eventFilter(watched, event);
}

void MainWindow::KeepOnScreen() {
  if (view_->Filling()) return;
  layout()->activate();  // the window takes the view's new size now
  // The compositor keeps a window on the screen itself, and the place read here would be none
  // that the player sees.
  if (!ProgramPlacesWindows()) return;
  const QRect frame = frameGeometry();
  // Standing elsewhere than it was last put, the window was moved by the player: that place is
  // the one to come back to, whatever size pushed it aside before.
  if (!placedAt_ || frame.topLeft() != *placedAt_) playersPlace_ = frame.topLeft();
  // On the screen where the player put it, even when a size larger than that screen reaches
  // further onto the screen beside it.
  const QScreen* home = QGuiApplication::screenAt(playersPlace_);
  const QRect free = (home != nullptr ? home : screen())->availableGeometry();
  const QPoint inside(std::max(free.left(), std::min(playersPlace_.x(),
                                                     free.left() + free.width() - frame.width())),
                      std::max(free.top(), std::min(playersPlace_.y(),
                                                    free.top() + free.height() - frame.height())));
  if (inside != frame.topLeft()) move(inside);
  placedAt_ = inside;
}

void MainWindow::SaveView() {
  viewSettings_.Save({chosenScale_, fullScreen_});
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

void MainWindow::GameKey(std::uint16_t key) {
  KeyRecorder* recorder = KeyRecorderOf(*this);
  if (recorder != nullptr) recorder->KeyPressed(key);
  Dispatch(host_, [this, key] { form_.FormKeyDown(key); });
  if (recorder != nullptr) recorder->KeyHandled(key);
  SyncMenu();
}

void MainWindow::PadKey(std::uint16_t key) {
  if (!isActiveWindow() || QApplication::activeModalWidget() != nullptr ||
      QApplication::activePopupWidget() != nullptr) {
    return;
  }
  GameKey(key);
}

void MainWindow::keyPressEvent(QKeyEvent* event) {
  GameKey(VirtualKeyOf(*event));
  // Full screen is not a menu shortcut, which would keep the key from the game: the game has had
  // it, and stopped the player as it does for any key not its own.
  if (event->key() == Qt::Key_F11 && !event->isAutoRepeat()) SetFullScreen(!fullScreen_);
  event->accept();
}

// Tab is a key of the game like any other, not a move between controls.
bool MainWindow::focusNextPrevChild(bool /*next*/) {
  return false;
}

}  // namespace korvalo
