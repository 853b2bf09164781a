// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/editor_window.h"

#include <QAction>
#include <QActionGroup>
#include <QClipboard>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLineEdit>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QMessageBox>
#include <QProcess>
#include <QScreen>
#include <QScrollArea>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QToolBar>
#include <string>
#include <variant>
#include <vector>

#include "editor/level_view.h"
#include "editor/link_page.h"
#include "editor/solve_flow.h"
#include "editor/words.h"
#include "game/form1.h"
#include "game/figures.h"
#include "game/level_file.h"
#include "game/level_link.h"

namespace korvalo::editor {

using levels::Edit;
using levels::ItemKind;
using levels::ItemRef;
using levels::LevelDocument;

namespace {

// The largest zoom at which the window still fits on the screen.
int FittingZoom(const QWidget& window) {
  // Counts down from 4 and takes the first zoom whose width and height both fit, 340 and 160
  // pixels being added for what surrounds the level. With 1080 pixels of available height, zooms 4
  // and 3 need 1600 and 1240 and are refused, while 2 needs 880 and passes if the width does too.
  const QScreen* screen = window.screen();
  // Without a screen the assumed 768 pixels of height give zoom 1, since zoom 2 would need 880.
  const QSize room = screen != nullptr ? screen->availableSize() : QSize(1024, 768);
  int zoom = 4;
  // Zoom 1 is the floor and is returned even when it does not fit.
  while (zoom > 1 &&
         (TForm1::kClientWidth * zoom + 340 > room.width() || 360 * zoom + 160 > room.height())) {
    --zoom;
  }
  return zoom;
}

QString Q(const std::string& text) {
  return QString::fromStdString(text);
}

}  // namespace

EditorWindow::EditorWindow(QWidget* parent) : QMainWindow(parent) {
  view_ = new LevelView;
  // The view keeps working on this one member: ShowLevel assigns a new level into doc_ instead of
  // replacing the object, so the view is told about it just once.
  view_->SetDocument(&doc_);
  const int zoom = FittingZoom(*this);
  // Must come before the scroll area takes its minimum size from the view and before BuildMenus
  // ticks the current zoom.
  view_->SetZoom(zoom);
  // A preview changes the picture and leaves doc_ alone; a commit goes through Apply and becomes
  // an undo step.
  view_->onPreview = [this](const Edit& edit) { ShowPreview(edit); };
  view_->onCommit = [this](const Edit& edit) { Apply(edit); };
  // Both updates use actions and labels that BuildMenus and BuildPalette create, so nothing may be
  // selected in the view before those two have run.
  view_->onSelectionChanged = [this] {
    UpdateActions();
    UpdateStatus();
  };

  auto* scroll = new QScrollArea;
  scroll->setWidget(view_);
  // Room for the whole level at the zoom it opens with; a larger one scrolls.
  scroll->setMinimumSize(view_->sizeHint() + QSize(2, 2) * scroll->frameWidth());
  scroll->setAlignment(Qt::AlignCenter);
  scroll->setStyleSheet(QStringLiteral("QScrollArea { background: #202020; }"));

  problems_ = new QListWidget;
  problems_->setMinimumWidth(240);
  // A finding is a sentence: wrapped in the list's width, never cut off behind a scroll bar.
  problems_->setWordWrap(true);
  problems_->setResizeMode(QListView::Adjust);
  problems_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  connect(problems_, &QListWidget::currentRowChanged, this,
          [this](int row) { SelectProblem(row); });

  auto* central = new QWidget;
  auto* layout = new QHBoxLayout(central);
  layout->addWidget(scroll, 1);
  layout->addWidget(problems_);
  setCentralWidget(central);

  // Has to exist before NewLevel below, because ShowLevel calls solve_->Stop() first.
  solve_ = std::make_unique<SolveFlow>(*this);
  BuildMenus();
  BuildPalette();
  statusBar();
  // Last of the building steps, since showing a level refreshes the view, the problem list, the
  // actions and the title.
  NewLevel();
  adjustSize();
}

// Defined here because the header only declares SolveFlow and QTemporaryDir, and unique_ptr needs
// the full types to delete them. Members go in reverse order, so solve_ is destroyed before
// workDir_, whose folder is removed along with the work copies in it.
EditorWindow::~EditorWindow() = default;

void EditorWindow::BuildMenus() {
  QMenu* file = menuBar()->addMenu(QStringLiteral("Datei"));
  file->addAction(QStringLiteral("Neu"), QKeySequence(Qt::CTRL | Qt::Key_N), this, [this] {
    if (MaybeSave()) NewLevel();
  });
  file->addAction(QStringLiteral("Öffnen…"), QKeySequence(Qt::CTRL | Qt::Key_O), this, [this] {
    // Asked before the file dialog. Answering "Discard" and then cancelling the dialog loses
    // nothing, as the document is replaced only once Open has read a file.
    if (!MaybeSave()) return;
    const QString path = QFileDialog::getOpenFileName(
        this, QStringLiteral("Öffnen"), QFileInfo(path_).absolutePath(),
        QStringLiteral("Level (*.kvl);;Alle Dateien (*)"));
    if (!path.isEmpty()) Open(path);
  });
  file->addAction(QStringLiteral("Speichern"), QKeySequence(Qt::CTRL | Qt::Key_S), this,
                  [this] { Save(); });
  file->addAction(QStringLiteral("Speichern unter…"),
                  QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), this, [this] { SaveAs(); });
  file->addSeparator();
  file->addAction(QStringLiteral("Link kopieren"), QKeySequence(Qt::CTRL | Qt::Key_L), this, [this] {
    const QString link = Link();
    QGuiApplication::clipboard()->setText(link);
    statusBar()->showMessage(QStringLiteral("Link kopiert (%1 Zeichen).").arg(link.size()));
  });
  file->addAction(QStringLiteral("Link öffnen…"), this, [this] {
    if (!MaybeSave()) return;
    bool ok = false;
    const QString link = QInputDialog::getText(this, QStringLiteral("Link öffnen"),
                                               QStringLiteral("Level-Link oder Code:"),
                                               QLineEdit::Normal, QString(), &ok);
    if (ok && !link.trimmed().isEmpty()) OpenLink(link);
  });
  file->addAction(QStringLiteral("Adresse der Spielseite…"), this, [this] {
    bool ok = false;
    const QString page = QInputDialog::getText(
        this, QStringLiteral("Adresse der Spielseite"),
        QStringLiteral("Die Seite des Spiels, die ein kopierter Link nennt:"), QLineEdit::Normal,
        LinkPage(), &ok);
    if (ok) SetLinkPage(page);
  });
  file->addSeparator();
  // close() leads to closeEvent, which asks about unsaved changes, so the action does not ask
  // itself.
  file->addAction(QStringLiteral("Beenden"), QKeySequence(Qt::CTRL | Qt::Key_Q), this,
                  [this] { close(); });

  QMenu* edit = menuBar()->addMenu(QStringLiteral("Bearbeiten"));
  undo_ = edit->addAction(QStringLiteral("Rückgängig"), QKeySequence(Qt::CTRL | Qt::Key_Z), this,
                          [this] { Undo(); });
  redo_ = edit->addAction(QStringLiteral("Wiederholen"), this, [this] { Redo(); });
  // Both of the desktop's habits: Strg+Umschalt+Z and Strg+Y.
  redo_->setShortcuts(
      {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
  edit->addSeparator();
  delete_ = edit->addAction(QStringLiteral("Löschen"), QKeySequence(Qt::Key_Delete), this,
                            [this] { DeleteSelected(); });

  QMenu* level = menuBar()->addMenu(QStringLiteral("Level"));
  level->addAction(QStringLiteral("Prüfen"), this, [this] { CheckNow(); });
  level->addAction(QStringLiteral("Lösen"), this, [this] { solve_->Solve(); });
  level->addAction(QStringLiteral("Lösung anhalten"), QKeySequence(Qt::Key_Escape), this,
                   [this] { solve_->Stop(); });
  level->addAction(QStringLiteral("Testspielen"), QKeySequence(Qt::Key_F9), this,
                   [this] { TestPlay(); });

  QMenu* look = menuBar()->addMenu(QStringLiteral("Ansicht"));
  // An action group is exclusive by default, so ticking one zoom unticks the other. Its range 1 to
  // 4 matches what FittingZoom can return.
  auto* zooms = new QActionGroup(this);
  for (int zoom = 1; zoom <= 4; ++zoom) {
    QAction* a = look->addAction(QStringLiteral("%1×").arg(zoom), this,
                                 [this, zoom] { view_->SetZoom(zoom); });
    a->setCheckable(true);
    a->setChecked(zoom == view_->Zoom());
    zooms->addAction(a);
  }
  look->addSeparator();
  // Qt flips the tick of a checkable action before it runs the handler, so ShowReach already reads
  // the new state.
  showReach_ =
      look->addAction(QStringLiteral("Erreichbarer Bereich"), this, [this] { ShowReach(); });
  showReach_->setCheckable(true);
}

void EditorWindow::BuildPalette() {
  QToolBar* palette = addToolBar(QStringLiteral("Palette"));
  palette->setMovable(false);
  takeWall_ = palette->addAction(QStringLiteral("Wand nehmen"), this, [this] {
    if (const auto edit = levels::TakeWall(doc_)) {
      // The edit names lines, not the wall, so the wall's number is worked out from the first line
      // it writes. This relies on the edit holding at least one write, to a line that belongs to a
      // wall.
      const int wall = levels::ItemOfLine(edit->writes.front().line)->number;
      Apply(*edit);
      // Selected after Apply, because Refresh drops a selection whose item the document does not
      // have.
      view_->Select(ItemRef{ItemKind::Wall, wall});
    }
  });
  takeWall_->setToolTip(
      QStringLiteral("Holt eine der abgestellten Wände ins Spielfeld: ziehen verschiebt sie, die "
                     "Griffe ändern ihre Größe, Entf stellt sie wieder ab"));
  wallsLeft_ = new QLabel;
  wallsLeft_->setContentsMargins(6, 0, 12, 0);
  palette->addWidget(wallsLeft_);
  palette->addSeparator();
  // The index in sectionActions_ is the value of the LevelSection. UpdateActions uses the same
  // cast, so a change to the enum must keep its values in step with the array's size of 6.
  for (std::size_t i = 0; i < sectionActions_.size(); ++i) {
    const auto section = static_cast<LevelSection>(i);
    QAction* a = palette->addAction(Q(levels::SectionName(section)));
    a->setCheckable(true);
    a->setToolTip(Q(levels::SectionTip(section)));
    // Connected to triggered and not to toggled: UpdateActions calls setChecked on every refresh,
    // which emits toggled but not triggered. With toggled, an undo that switches a section would
    // start a new edit.
    connect(a, &QAction::triggered, this, [this, section](bool on) {
      Apply(levels::SetSection(doc_, section, on));
      if (on) view_->Select(levels::ItemOfLine(SectionLines(section).firstValueLine));
    });
    sectionActions_[i] = a;
  }
}

// Nothing is written to `path` here; it only becomes the name that Save uses without asking.
void EditorWindow::NewLevel(const QString& path) {
  ShowLevel(LevelDocument(), path);
}

// Does not ask about unsaved changes; the caller does that first, as the menu does with MaybeSave.
// The file is read completely before ShowLevel, so a failure leaves the current level in place.
bool EditorWindow::Open(const QString& path) {
  auto doc = LevelDocument::FromFile(path.toStdString());
  if (!doc) {
    QMessageBox::warning(
        this, kAppName,
        QStringLiteral("Die Datei %1 kann nicht gelesen werden.").arg(QFileInfo(path).fileName()));
    return false;
  }
  ShowLevel(std::move(*doc), path);
  return true;
}

bool EditorWindow::OpenLink(const QString& link) {
  // Holds either a fault or the lines of the level. As in Open, a fault returns before anything
  // shown is touched.
  const auto decoded = DecodeLevelLink(link.toStdString());
  if (const auto* fault = std::get_if<LevelLinkFault>(&decoded)) {
    QMessageBox::warning(this, kAppName, QString::fromUtf8(LevelLinkFaultText(*fault)));
    return false;
  }
  ShowLevel(LevelDocument::FromBytes(LevelFileText(std::get<std::vector<std::string>>(decoded))),
            QString());
  return true;
}

QString EditorWindow::Link() const {
  const std::string code = LevelCode(SplitLevelText(doc_.Bytes()));
  return Q(LevelLink(LinkPage().toStdString(), code));
}

void EditorWindow::ShowLevel(LevelDocument doc, const QString& path) {
  // A solution still playing belongs to the level that goes, and so does its offer of keys.
  solve_->Stop();
  doc_ = std::move(doc);
  path_ = path;
  // A selection is a kind and a number, so one that was kept would point to the item of the same
  // number in the new level.
  view_->Select(std::nullopt);
  Refresh();
}

bool EditorWindow::Save() {
  // False covers both a cancelled dialog and a failed write. MaybeSave passes it on, so in either
  // case the level is neither replaced nor closed.
  if (path_.isEmpty()) return SaveAs();
  return WriteTo(path_);
}

bool EditorWindow::SaveAs() {
  const QString path = QFileDialog::getSaveFileName(
      this, QStringLiteral("Speichern unter"), path_.isEmpty() ? QStringLiteral("neu.kvl") : path_,
      QStringLiteral("Level (*.kvl);;Alle Dateien (*)"));
  if (path.isEmpty()) return false;
  if (!WriteTo(path)) return false;
  // Set only after a successful write, so a failed attempt keeps the old name. WriteTo has updated
  // the title under the old path, hence the further refresh.
  path_ = path;
  Refresh();
  return true;
}

bool EditorWindow::WriteTo(const QString& path) {
  if (!doc_.Save(path.toStdString())) {
    QMessageBox::warning(this, kAppName,
                         QStringLiteral("Die Datei %1 kann nicht geschrieben werden.")
                             .arg(QFileInfo(path).fileName()));
    return false;
  }
  UpdateActions();
  return true;
}

// True means the caller may go on. Discard does not reset the document; that is left to the
// caller, who replaces it or closes the window.
bool EditorWindow::MaybeSave() {
  if (!doc_.Modified()) return true;
  const auto answer = QMessageBox::question(
      this, kAppName, QStringLiteral("Die Änderungen an %1 speichern?").arg(LevelName()),
      QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Save);
  if (answer == QMessageBox::Save) return Save();
  return answer == QMessageBox::Discard;
}

void EditorWindow::closeEvent(QCloseEvent* event) {
  if (MaybeSave()) {
    // Stopped only once closing is certain, so a cancelled close lets a running solution play on.
    solve_->Stop();
    event->accept();
  } else {
    event->ignore();
  }
}

// The solution is stopped before the document changes, since it belongs to the level as it was.
// Undo and Redo keep the same order.
void EditorWindow::Apply(const Edit& edit) {
  solve_->Stop();
  doc_.Do(edit);
  Refresh();
}

void EditorWindow::Undo() {
  solve_->Stop();
  doc_.Undo();
  Refresh();
}

void EditorWindow::Redo() {
  solve_->Stop();
  doc_.Redo();
  Refresh();
}

void EditorWindow::DeleteSelected() {
  // Held as a copy, because the refresh inside Apply may clear the view's selection while the item
  // is still needed.
  const auto item = view_->Selected();
  if (!item) return;
  if (item->kind == ItemKind::Wall) {
    Apply(levels::GiveBackWall(doc_, item->number));
  } else if (const auto section = levels::ItemSection(item->kind)) {
    Apply(levels::SetSection(doc_, *section, false));
  } else {
    statusBar()->showMessage(
        QStringLiteral("%1 gehört zu jedem Level und lässt sich nur verschieben, nicht löschen.")
            .arg(Q(levels::ItemName(*item))),
        4000);
    // Returns with the selection kept, as the item is still there.
    return;
  }
  view_->Select(std::nullopt);
}

void EditorWindow::Refresh() {
  // An undo can switch the selected item's part off; nothing is selected that is not there.
  if (const auto item = view_->Selected(); item && !doc_.Exists(*item)) view_->Select(std::nullopt);
  // The stage comes first: the picture, ShowProblems and ShowReach all read what it has just
  // worked out.
  stage_.Show(doc_.LoaderLines());
  view_->SetPicture(stage_.Picture());
  ShowProblems();
  ShowReach();
  UpdateActions();
  UpdateStatus();
}

void EditorWindow::ShowReach() {
  std::vector<QRect> places;
  if (showReach_->isChecked()) {
    for (const levels::PlayerPlace& p : stage_.Reachable())
      places.emplace_back(p.x, p.y, kFigureSide, kFigureSide);
  }
  // Also called with an empty list, which clears the shading when the option is off.
  view_->SetReach(places);
}

void EditorWindow::ShowPreview(const Edit& edit) {
  // An edit without writes ends the preview: the refresh puts the document's own picture back.
  if (edit.writes.empty()) return Refresh();
  // Rebuilt from the bytes, so neither doc_ nor its undo history notices the preview. The problem
  // list and the shading are not redrawn, but stage_ describes the previewed level until the next
  // Refresh.
  LevelDocument preview = LevelDocument::FromBytes(doc_.Bytes());
  preview.Do(edit);
  stage_.Show(preview.LoaderLines());
  view_->SetPicture(stage_.Picture());
}

void EditorWindow::ShowProblems() {
  // Clearing and filling the list can change its current row, which would call SelectProblem and
  // move the user's selection on every refresh.
  const QSignalBlocker quiet(problems_);
  problems_->clear();
  std::vector<ItemRef> marked;
  for (const Problem& p : stage_.Problems()) {
    QString text = p.line >= 0 ? QStringLiteral("Zeile %1: ").arg(p.line + 1) : QString();
    text += Q(p.text);
    // Constructed with the list as parent, the row adds itself at the end. Rows thus stand in the
    // order of stage_.Problems(), which SelectProblem relies on to find the problem by its row.
    auto* row = new QListWidgetItem(text, problems_);
    row->setData(Qt::UserRole, p.line);
    row->setForeground(p.fault ? QColor(200, 0, 0) : QColor(90, 90, 90));
    if (p.fault && p.item) marked.push_back(*p.item);
  }
  if (stage_.Problems().empty()) {
    new QListWidgetItem(QStringLiteral("Keine Probleme gefunden."), problems_);
  }
  view_->SetMarked(std::move(marked));
}

void EditorWindow::SelectProblem(int row) {
  // Row -1 means no current row. The row "Keine Probleme gefunden." has index 0 while the problems
  // number 0, so it is turned away here too.
  if (row < 0 || row >= static_cast<int>(stage_.Problems().size())) return;
  const auto& item = stage_.Problems()[static_cast<std::size_t>(row)].item;
  if (item) view_->Select(*item);
  view_->setFocus();
}

void EditorWindow::UpdateActions() {
  undo_->setEnabled(doc_.CanUndo());
  undo_->setText(doc_.CanUndo() ? QStringLiteral("Rückgängig: %1").arg(Q(doc_.UndoName()))
                                : QStringLiteral("Rückgängig"));
  redo_->setEnabled(doc_.CanRedo());
  redo_->setText(doc_.CanRedo() ? QStringLiteral("Wiederholen: %1").arg(Q(doc_.RedoName()))
                                : QStringLiteral("Wiederholen"));
  // Also on an item that can only be moved: Entf then says so instead of doing nothing.
  delete_->setEnabled(view_->Selected().has_value());
  for (std::size_t i = 0; i < sectionActions_.size(); ++i) {
    sectionActions_[i]->setChecked(doc_.Has(static_cast<LevelSection>(i)));
  }
  const int left = doc_.WallsLeft();
  takeWall_->setEnabled(left > 0);
  wallsLeft_->setText(QStringLiteral("Wände übrig: %1").arg(left));
  // Qt replaces "[*]" with the mark for unsaved changes or with nothing, as setWindowModified
  // says; without it in the title the mark could not be shown.
  setWindowTitle(QStringLiteral("%1 – %2[*]").arg(kAppName, LevelName()));
  setWindowModified(doc_.Modified());
}

void EditorWindow::UpdateStatus() {
  const auto item = view_->Selected();
  if (!item) {
    statusBar()->clearMessage();
    return;
  }
  // The file's own name beside the editor's, for whoever reads kvl's words about the same item.
  const std::string fileName = levels::ItemFileName(*item);
  statusBar()->showMessage(
      QStringLiteral("%1 (%2Zeile %3): %4")
          .arg(Q(levels::ItemName(*item)),
               fileName.empty() ? QString() : Q(fileName) + QStringLiteral(", "))
          .arg(levels::ItemLine(*item) + 1)
          .arg(Q(levels::DescribeValues(*item, doc_.Values(*item)))));
}

QString EditorWindow::LevelName() const {
  return path_.isEmpty() ? QStringLiteral("Unbenannt") : QFileInfo(path_).fileName();
}

void EditorWindow::CheckNow() {
  // Brings the stage back to the document as it stands, so the count below cannot come from a
  // preview.
  Refresh();
  int faults = 0;
  // Notes are listed but not counted. One fault gives "Das Level hat 1 Fehler; er steht in der
  // Liste.", three give "sie stehen".
  for (const Problem& p : stage_.Problems()) faults += p.fault ? 1 : 0;
  QMessageBox::information(
      this, kAppName,
      faults == 0
          ? QStringLiteral("Das Level ist in Ordnung: jeder Punkt kann gegessen werden.")
          : QStringLiteral("Das Level hat %1 Fehler; %2 in der Liste.")
                .arg(faults)
                .arg(faults == 1 ? QStringLiteral("er steht") : QStringLiteral("sie stehen")));
}

QString EditorWindow::WorkCopy() {
  // Created on first use and kept for the life of the window. Later calls write to the same
  // folder, so a level of the same name overwrites its earlier copy.
  if (!workDir_) workDir_ = std::make_unique<QTemporaryDir>();
  const QString copy =
      workDir_->filePath(path_.isEmpty() ? QStringLiteral("neu.kvl") : QFileInfo(path_).fileName());
  // A copy of its own, so that the document stays as unsaved as it was.
  LevelDocument snapshot = LevelDocument::FromBytes(doc_.Bytes());
  if (!workDir_->isValid() || !snapshot.Save(copy.toStdString())) return {};
  return copy;
}

// Only lines the loader stops on prevent a test; a level with other faults can still be played.
void EditorWindow::TestPlay() {
  // The game would stop on the first bad line with a conversion error and leave a board that
  // cannot be played.
  if (!stage_.Loads()) {
    QMessageBox::warning(this, kAppName, CannotLoadText());
    return;
  }
  // The game beside the editor, else the one on the PATH.
  QString game = QCoreApplication::applicationDirPath() + QStringLiteral("/korvalo2");
  if (!QFileInfo(game).isExecutable()) {
    // Gives an empty path when nothing is found, which the next check reports.
    game = QStandardPaths::findExecutable(QStringLiteral("korvalo2"));
  }
  if (game.isEmpty()) {
    QMessageBox::warning(this, kAppName,
                         QStringLiteral("Das Spiel korvalo2 wurde nicht gefunden."));
    return;
  }
  const QString copy = WorkCopy();
  // The game is started detached, so the editor does not wait for it, and it runs in its own
  // folder. A copy that could not be written gets the same message as a failed start.
  if (copy.isEmpty() ||
      !QProcess::startDetached(game, {QStringLiteral("T"), copy}, QFileInfo(game).absolutePath())) {
    QMessageBox::warning(this, kAppName, QStringLiteral("Das Spiel ließ sich nicht starten."));
  }
}

}  // namespace korvalo::editor
