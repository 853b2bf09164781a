// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/editor_window.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QClipboard>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressDialog>
#include <QPushButton>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>

#include "app/modal_player.h"
#include "editor/level_view.h"
#include "editor/words.h"
#include "game/level_file.h"
#include "game/level_link.h"
#include "levels/design_rules.h"
#include "levels/key_script.h"
#include "levels/replay.h"
#include "platform/str_to_int.h"

namespace korvalo::editor {
namespace {

using levels::ItemKind;
using levels::ItemRef;
using testing::ModalPlayer;

QByteArray ReadAll(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QList<QByteArray> Lines(const QByteArray& bytes) {
  return bytes.split('\n');
}

QByteArray NewLevelBytes() {
  return QByteArray::fromStdString(levels::LevelDocument().Bytes());
}

// Puts the dots in a row just right of the new level's player start, 4 pixels apart: one key
// wins it in 15 ticks, so the solution plays in the editor's view in a second and a half.
levels::Edit DotsInARowEdit() {
  levels::Edit edit{"Punkte in eine Reihe", {}};
  for (int dot = 1; dot <= TForm1::kDots; ++dot) {
    edit.writes.push_back({LevelDotLine(dot), std::to_string(300 + 4 * (dot - 1))});
    edit.writes.push_back({LevelDotLine(dot) + 1, "315"});
  }
  return edit;
}

QByteArray DotsInARow() {
  levels::LevelDocument doc;
  doc.Do(DotsInARowEdit());
  return QByteArray::fromStdString(doc.Bytes());
}

// Whichever of the editor's boxes opens, answered as its kind asks; one it was not asked to
// answer is closed as Escape closes it, so that a box that should not have come fails the test
// instead of hanging it.
ModalPlayer::Answer ByKind(ModalPlayer::Answer message, ModalPlayer::Answer file = {},
                           ModalPlayer::Answer progress = {}) {
  return [=](QWidget* box) {
    ModalPlayer::Answer answer;
    if (qobject_cast<QMessageBox*>(box) != nullptr) answer = message;
    if (qobject_cast<QFileDialog*>(box) != nullptr) answer = file;
    if (qobject_cast<QProgressDialog*>(box) != nullptr) answer = progress;
    if (answer) return answer(box);
    auto* dialog = qobject_cast<QDialog*>(box);
    if (dialog != nullptr) dialog->reject();
    return QStringLiteral("unasked: ") + box->windowTitle();
  };
}

// Clicks a button of a message box and tells its text.
ModalPlayer::Answer Click(QMessageBox::StandardButton button) {
  return [button](QWidget* box) {
    auto* message = static_cast<QMessageBox*>(box);
    const QString seen = message->text();
    message->button(button)->click();
    return seen;
  };
}

// Leaves a box to close itself, as the progress box does when the search ends, and tells its
// title.
ModalPlayer::Answer LetBe() {
  return [](QWidget* box) { return box->windowTitle(); };
}

// The level with the keys, replayed as kvl play replays them, without pictures.
levels::PlayResult Replay(const QString& level, const QString& keys) {
  levels::PlayOptions blind;
  blind.paint = false;
  return levels::Play(level.toStdString(), levels::ReadKeyScript(keys.toStdString()), blind);
}

// Names a file in the file dialog, as typed into its name field, and tells the dialog's title.
// (selectFile() leaves the field alone once it has the focus, which it gets when the dialog
// becomes active: sometimes before the answer, sometimes after.)
ModalPlayer::Answer Choose(const QString& path) {
  return [path](QWidget* box) {
    auto* dialog = static_cast<QFileDialog*>(box);
    auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    if (name == nullptr) {
      dialog->reject();
      return QStringLiteral("no name field in ") + dialog->windowTitle();
    }
    name->setText(path);
    static_cast<QDialog*>(dialog)->accept();  // as the Open button does
    return dialog->windowTitle();
  };
}

class EditorWindowTest : public ::testing::Test {
 protected:
  // A copy of a shipped level, or of the given bytes, opened in a shown editor.
  void OpenCopy(const QByteArray& bytes) {
    path = dir.filePath(QStringLiteral("level.kvl"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();
    ASSERT_TRUE(window.Open(path));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  }

  QPoint CentreOf(ItemRef item) const {
    const Rect r = *window.Document().Bounds(item);
    return window.View()->ToWidget({r.Left + r.Width / 2, r.Top + r.Height / 2});
  }

  // Whether a picture of the view holds anything but the black ground where the item is.
  bool ShowsSomethingAt(const QImage& picture, ItemRef item) const {
    const Rect r = *window.Document().Bounds(item);
    const QPoint from = window.View()->ToWidget({r.Left, r.Top});
    const QPoint to = window.View()->ToWidget({r.Left + r.Width, r.Top + r.Height});
    for (int y = from.y(); y < to.y(); ++y) {
      for (int x = from.x(); x < to.x(); ++x) {
        if (picture.pixel(x, y) != qRgb(0, 0, 0)) return true;
      }
    }
    return false;
  }

  QAction* MenuAction(const QString& text) const {
    for (QAction* a : window.findChildren<QAction*>()) {
      if (a->text() == text) return a;
    }
    return nullptr;
  }

  // What the offer at the end of a solution's run said, and the view while it asked.
  struct Solved {
    QString offer;
    QImage shown;
  };
  // Lösen from the menu; the offer that comes when the run has played is answered `answer`, a
  // file dialog after it by `file`.
  Solved SolveFromMenu(QMessageBox::StandardButton answer, ModalPlayer::Answer file = {}) {
    Solved solved;
    const auto offer = [&](QWidget* box) {
      solved.shown = window.View()->grab().toImage();
      solved.offer = Click(answer)(box);
      return solved.offer;
    };
    ModalPlayer player(std::vector(3, ByKind(offer, file, LetBe())));
    QAction* solve = MenuAction(QStringLiteral("Lösen"));
    if (solve == nullptr) {
      ADD_FAILURE() << "no action Lösen";
      return solved;
    }
    solve->trigger();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !solved.offer.isEmpty(); }, 10000));
    EXPECT_TRUE(player.seen.filter(QStringLiteral("unasked")).isEmpty())
        << player.seen.join('\n').toStdString();
    return solved;
  }

  QStringList ProblemTexts() const {
    QStringList texts;
    for (int i = 0; i < window.ProblemList()->count(); ++i) {
      texts << window.ProblemList()->item(i)->text();
    }
    return texts;
  }

  QTemporaryDir dir;
  QString path;
  EditorWindow window;
};

TEST_F(EditorWindowTest, ADotDraggedAndSavedChangesExactlyItsTwoLines) {
  const QByteArray original = ReadAll(KORVALO_GAME_DATA_DIR "/lev1.kvl");
  OpenCopy(original);
  EXPECT_EQ(window.windowTitle(), QStringLiteral("Korvalo 2 Leveleditor – level.kvl[*]"));
  EXPECT_FALSE(window.isWindowModified());

  const ItemRef p3{ItemKind::Dot, 3};
  const Rect before = *window.Document().Bounds(p3);
  LevelView* view = window.View();
  const QPoint from = CentreOf(p3);
  const int zoom = view->Zoom();
  QTest::mousePress(view, Qt::LeftButton, {}, from);
  QTest::mouseMove(view, from + QPoint(5 * zoom, 2 * zoom));
  QTest::mouseMove(view, from + QPoint(14 * zoom, -7 * zoom));
  QTest::mouseRelease(view, Qt::LeftButton, {}, from + QPoint(14 * zoom, -7 * zoom));
  EXPECT_TRUE(window.isWindowModified());
  EXPECT_EQ(view->Selected(), p3);

  QTest::keyClick(&window, Qt::Key_S, Qt::ControlModifier);
  EXPECT_FALSE(window.isWindowModified());
  const QList<QByteArray> was = Lines(original);
  const QList<QByteArray> now = Lines(ReadAll(path));
  ASSERT_EQ(now.size(), was.size());
  const int left = LevelDotLine(3);
  for (int i = 0; i < was.size(); ++i) {
    if (i == left || i == left + 1) continue;
    EXPECT_EQ(now[i], was[i]) << "line " << i;
  }
  EXPECT_EQ(now[left].trimmed().toInt(), before.Left + 14);
  EXPECT_EQ(now[left + 1].trimmed().toInt(), before.Top - 7);
  EXPECT_EQ(now[left].endsWith('\r'), was[left].endsWith('\r'));
}

TEST_F(EditorWindowTest, UndoAndRedoWalkTheEditsAndTheUnsavedMark) {
  OpenCopy(ReadAll(KORVALO_GAME_DATA_DIR "/lev2.kvl"));
  const QByteArray bytes = QByteArray::fromStdString(window.Document().Bytes());
  const ItemRef player{ItemKind::Player, 0};
  const Rect start = *window.Document().Bounds(player);

  window.View()->Select(player);
  QTest::keyClick(window.View(), Qt::Key_Right, Qt::ShiftModifier);
  QTest::keyClick(window.View(), Qt::Key_Down);
  EXPECT_EQ(*window.Document().Bounds(player), (Rect{start.Left + 7, start.Top + 1, 15, 15}));

  QTest::keyClick(&window, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(window.Document().Bounds(player)->Top, start.Top);
  QTest::keyClick(&window, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(QByteArray::fromStdString(window.Document().Bytes()), bytes);
  EXPECT_FALSE(window.isWindowModified());
  QTest::keyClick(&window, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(*window.Document().Bounds(player), (Rect{start.Left + 7, start.Top, 15, 15}));
  EXPECT_TRUE(window.isWindowModified());
}

TEST_F(EditorWindowTest, UndoingAPartSwitchedOnDropsTheSelectionOfItsItem) {
  OpenCopy(ReadAll(KORVALO_GAME_DATA_DIR "/lev1.kvl"));
  ASSERT_FALSE(window.Document().Has(LevelSection::Crocodile));
  const auto actions = window.findChildren<QAction*>();
  const auto croc = std::find_if(actions.begin(), actions.end(), [](QAction* a) {
    return a->text() == QStringLiteral("Krokodil");
  });
  ASSERT_NE(croc, actions.end());

  (*croc)->trigger();
  ASSERT_TRUE(window.View()->Selected().has_value());
  EXPECT_EQ(window.View()->Selected()->kind, ItemKind::Crocodile);
  QTest::keyClick(&window, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_FALSE(window.Document().Has(LevelSection::Crocodile));
  EXPECT_FALSE(window.View()->Selected().has_value());
}

TEST_F(EditorWindowTest, AWallIsResizedByItsHandles) {
  window.NewLevel();
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  const ItemRef wall{ItemKind::Wall, 5};
  const Rect r = *window.Document().Bounds(wall);
  LevelView* view = window.View();
  const int zoom = view->Zoom();
  view->Select(wall);

  // The bottom-right handle moves two edges; the top-left one cannot pass the others.
  const QPoint corner = view->ToWidget({r.Right(), r.Bottom()});
  QTest::mousePress(view, Qt::LeftButton, {}, corner);
  QTest::mouseMove(view, corner + QPoint(20 * zoom, 10 * zoom));
  QTest::mouseRelease(view, Qt::LeftButton, {}, corner + QPoint(20 * zoom, 10 * zoom));
  EXPECT_EQ(*window.Document().Bounds(wall), (Rect{r.Left, r.Top, r.Width + 20, r.Height + 10}));

  const QPoint origin = view->ToWidget({r.Left, r.Top});
  const QPoint far = origin + QPoint(500 * zoom, 0);
  QTest::mousePress(view, Qt::LeftButton, {}, origin);
  QTest::mouseMove(view, far);
  QTest::mouseRelease(view, Qt::LeftButton, {}, far);
  const Rect squeezed = *window.Document().Bounds(wall);
  EXPECT_EQ(squeezed.Width, 1);
  EXPECT_EQ(squeezed.Right(), r.Right() + 20);
  EXPECT_EQ(window.Document().UndoName(), "Wand 1 ändern");
}

TEST_F(EditorWindowTest, TheLiveCheckMarksTheDotANewWallCutsOff) {
  window.NewLevel();
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  EXPECT_EQ(ProblemTexts(), QStringList{QStringLiteral("Keine Probleme gefunden.")});

  // p1 waits in the top-left corner: two walls close the corner around it.
  window.Apply(*levels::TakeWall(window.Document(), {17, 85, 60, 10}));
  EXPECT_EQ(ProblemTexts(), QStringList{QStringLiteral("Keine Probleme gefunden.")});
  window.Apply(*levels::TakeWall(window.Document(), {70, 17, 10, 78}));
  const QStringList problems = ProblemTexts();
  ASSERT_EQ(problems.size(), 1) << problems.join('\n').toStdString();
  EXPECT_EQ(problems.front(),
            QStringLiteral("Zeile %1: Punkt 1 kann nie gegessen werden").arg(LevelDotLine(1) + 1));

  window.ProblemList()->setCurrentRow(0);
  EXPECT_EQ(window.View()->Selected(), (ItemRef{ItemKind::Dot, 1}));

  QTest::keyClick(&window, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(ProblemTexts(), QStringList{QStringLiteral("Keine Probleme gefunden.")});
}

TEST_F(EditorWindowTest, AFileTheGameCannotLoadOpensWithItsStopsNamed) {
  QList<QByteArray> lines = Lines(ReadAll(KORVALO_GAME_DATA_DIR "/lev3.kvl"));
  lines[LevelDotLine(2)] = "abc\r";
  const QByteArray broken = lines.join('\n');
  OpenCopy(broken);
  EXPECT_FALSE(window.Stage().Loads());
  // Named by its line, in the loader's own words.
  const QString line = QStringLiteral("Zeile %1: ").arg(LevelDotLine(2) + 1);
  const QString words = QString::fromStdString(NotAnIntegerMessage("abc"));
  const QStringList problems = ProblemTexts();
  EXPECT_TRUE(std::any_of(problems.begin(), problems.end(), [&](const QString& t) {
    return t.startsWith(line) && t.endsWith(words);
  })) << problems.join('\n').toStdString();
  EXPECT_FALSE(window.Stage().Picture().isNull());
  EXPECT_EQ(ReadAll(path), broken);
}

TEST_F(EditorWindowTest, ClosingAsksAboutUnsavedChanges) {
  OpenCopy(ReadAll(KORVALO_GAME_DATA_DIR "/lev1.kvl"));
  window.Apply(levels::SetSection(window.Document(), LevelSection::Snake, true));
  {
    testing::ModalPlayer player({testing::PressInMessageBox(Qt::Key_Escape)});
    EXPECT_FALSE(window.close());
    ASSERT_EQ(player.seen.size(), 1);
    EXPECT_TRUE(player.seen.front().contains(QStringLiteral("level.kvl speichern?")));
  }
  EXPECT_TRUE(window.isVisible());
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

  // Löschen switches the snake off again; the always-present items stay.
  window.View()->Select(ItemRef{ItemKind::Snake, 0});
  QTest::keyClick(window.View(), Qt::Key_Delete);
  EXPECT_FALSE(window.Document().Has(LevelSection::Snake));
  window.View()->Select(ItemRef{ItemKind::Dot, 5});
  window.DeleteSelected();
  EXPECT_TRUE(window.Document().Bounds({ItemKind::Dot, 5}).has_value());
  EXPECT_EQ(window.View()->Selected(), (ItemRef{ItemKind::Dot, 5}));

  ModalPlayer player({ByKind(Click(QMessageBox::Discard))});
  EXPECT_TRUE(window.close());
  EXPECT_EQ(player.seen.size(), 1);
}

TEST_F(EditorWindowTest, LoesenPlaysTheWinAndSavesItsKeysBesideTheLevelWhenAsked) {
  OpenCopy(DotsInARow());
  const QString keys = dir.filePath(QStringLiteral("level.keys"));
  const QImage level = window.View()->grab().toImage();

  const Solved declined = SolveFromMenu(QMessageBox::No);
  EXPECT_TRUE(declined.offer.contains(QStringLiteral(" level.keys ")))
      << declined.offer.toStdString();
  // The offer comes over the run's last tick, p1 eaten long before; then the level shows again.
  const ItemRef p1{ItemKind::Dot, 1};
  EXPECT_TRUE(ShowsSomethingAt(level, p1));
  EXPECT_FALSE(ShowsSomethingAt(declined.shown, p1));
  EXPECT_EQ(window.View()->grab().toImage(), level);
  EXPECT_FALSE(QFile::exists(keys));

  const Solved accepted = SolveFromMenu(QMessageBox::Yes);
  ASSERT_TRUE(QFile::exists(keys));
  const levels::PlayResult replay = Replay(path, keys);
  EXPECT_EQ(replay.end, levels::PlayEnd::Won);
  EXPECT_TRUE(accepted.offer.startsWith(QStringLiteral("Gewonnen nach %1 Ticks.").arg(replay.tick)))
      << accepted.offer.toStdString();
}

// Keys beside a level win that level as it is saved: a level with edits not yet saved, or with
// no file yet, is saved with its keys.
TEST_F(EditorWindowTest, LoesenSavesALevelWithUnsavedEditsTogetherWithItsKeys) {
  const QString chosen = dir.filePath(QStringLiteral("reihe.kvl"));
  for (const bool named : {true, false}) {
    SCOPED_TRACE(named ? "a level from a file" : "a new level");
    if (named) {
      OpenCopy(NewLevelBytes());
    } else {
      window.NewLevel();
      window.show();
      ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    window.Apply(DotsInARowEdit());
    ASSERT_TRUE(window.isWindowModified());

    const Solved solved = SolveFromMenu(QMessageBox::Yes, Choose(chosen));
    const QString says = named ? QStringLiteral("Das Level wird mit gespeichert")
                               : QStringLiteral("Das Level und daneben die Tasten");
    EXPECT_TRUE(solved.offer.contains(says)) << solved.offer.toStdString();
    const QString level = named ? path : chosen;
    const QString keys = QFileInfo(level).path() + QStringLiteral("/") +
                         QFileInfo(level).completeBaseName() + QStringLiteral(".keys");
    EXPECT_EQ(window.Path(), level);
    EXPECT_FALSE(window.isWindowModified());
    EXPECT_EQ(ReadAll(level), QByteArray::fromStdString(window.Document().Bytes()));
    ASSERT_TRUE(QFile::exists(keys));
    EXPECT_EQ(Replay(level, keys).end, levels::PlayEnd::Won);
  }
}

TEST_F(EditorWindowTest, CancellingLoesenLeavesNoKeysAndTheLevelToEdit) {
  OpenCopy(NewLevelBytes());  // about a second of search: time enough to cancel it
  ModalPlayer player({ByKind({}, {}, [](QWidget* box) {
    box->findChild<QPushButton*>()->click();
    return box->windowTitle();
  })});
  QAction* solve = MenuAction(QStringLiteral("Lösen"));
  ASSERT_NE(solve, nullptr);
  solve->trigger();
  EXPECT_EQ(player.seen, QStringList{QStringLiteral("Lösen")});
  EXPECT_TRUE(window.statusBar()->currentMessage().isEmpty()) << "a solution plays";
  EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("level.keys"))));

  const ItemRef start{ItemKind::Player, 0};
  const Rect before = *window.Document().Bounds(start);
  window.View()->Select(start);
  QTest::keyClick(window.View(), Qt::Key_Right);
  EXPECT_EQ(window.Document().Bounds(start)->Left, before.Left + 1);
  EXPECT_TRUE(window.isWindowModified());
}

// A level put in the window while the solution of the one before plays ends that run, and so
// does closing the window: its frames and its offer belong to the level that is gone.
TEST_F(EditorWindowTest, NeuOeffnenAndBeendenStopTheSolutionThatPlays) {
  const QString other = dir.filePath(QStringLiteral("other.kvl"));
  ASSERT_TRUE(QFile::copy(KORVALO_GAME_DATA_DIR "/lev2.kvl", other));
  for (const char* action : {"Neu", "Öffnen…", "Beenden"}) {
    SCOPED_TRACE(action);
    OpenCopy(DotsInARow());
    ModalPlayer player(std::vector(2, ByKind({}, Choose(other), LetBe())));
    QAction* solve = MenuAction(QStringLiteral("Lösen"));
    QAction* another = MenuAction(QString::fromUtf8(action));
    ASSERT_TRUE(solve != nullptr && another != nullptr);
    solve->trigger();
    ASSERT_TRUE(
        window.statusBar()->currentMessage().startsWith(QStringLiteral("Die Lösung läuft")));
    another->trigger();
    // A run that went on would paint its next tick over the new level within 100 ms.
    const QImage shown = window.View()->grab().toImage();
    EXPECT_FALSE(QTest::qWaitFor([&] { return window.View()->grab().toImage() != shown; }, 500));
  }
}

// Neu and Öffnen put another level in the window: first they ask what becomes of the edit.
TEST_F(EditorWindowTest, NeuAndOeffnenAskAboutUnsavedChangesFirst) {
  const QByteArray original = ReadAll(KORVALO_GAME_DATA_DIR "/lev1.kvl");
  const QString other = dir.filePath(QStringLiteral("other.kvl"));
  ASSERT_TRUE(QFile::copy(KORVALO_GAME_DATA_DIR "/lev2.kvl", other));
  const struct {
    const char* action;
    const char* answerName;
    QMessageBox::StandardButton answer;  // Cancel by Escape, as the user leaves a box
  } cases[] = {
      {"Neu", "Escape", QMessageBox::Cancel},       {"Neu", "Discard", QMessageBox::Discard},
      {"Neu", "Save", QMessageBox::Save},           {"Öffnen…", "Escape", QMessageBox::Cancel},
      {"Öffnen…", "Discard", QMessageBox::Discard}, {"Öffnen…", "Save", QMessageBox::Save},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.action) + ", answered " + c.answerName);
    OpenCopy(original);
    window.Apply(levels::SetSection(window.Document(), LevelSection::Snake, true));
    const std::string edited = window.Document().Bytes();
    const bool opening = QString::fromUtf8(c.action) != QStringLiteral("Neu");
    const bool cancel = c.answer == QMessageBox::Cancel;

    const ModalPlayer::Answer question =
        cancel ? testing::PressInMessageBox(Qt::Key_Escape) : Click(c.answer);
    ModalPlayer player(std::vector(3, ByKind(question, Choose(other))));
    QAction* action = MenuAction(QString::fromUtf8(c.action));
    ASSERT_NE(action, nullptr);
    action->trigger();

    const std::string seen = player.seen.join(QStringLiteral(" | ")).toStdString();
    EXPECT_TRUE(player.seen.value(0).contains(QStringLiteral("level.kvl speichern?"))) << seen;
    const std::string written = ReadAll(path).toStdString();
    if (cancel) {
      EXPECT_EQ(player.seen.size(), 1) << seen;
      EXPECT_EQ(window.Path().toStdString(), path.toStdString());
      EXPECT_EQ(window.Document().Bytes(), edited);
      EXPECT_TRUE(window.isWindowModified());
      EXPECT_EQ(written, original.toStdString());
      continue;
    }
    // Öffnen asks for the file only once the edit is dealt with.
    EXPECT_EQ(player.seen.mid(1).join(QStringLiteral(" | ")).toStdString(), opening ? "Öffnen" : "")
        << seen;
    EXPECT_EQ(written, c.answer == QMessageBox::Save ? edited : original.toStdString());
    EXPECT_EQ(window.Path().toStdString(), opening ? other.toStdString() : "");
    EXPECT_EQ(window.Document().Bytes(),
              (opening ? ReadAll(other) : NewLevelBytes()).toStdString());
    EXPECT_FALSE(window.isWindowModified());
  }
}

// A new level shows every item it has inside the field, where a click selects it and the
// arrow keys move it.
TEST_F(EditorWindowTest, ANewLevelShowsEveryItemToSelectAndMove) {
  window.NewLevel();
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  for (const ItemRef& item : {ItemRef{ItemKind::Trap, 0}, ItemRef{ItemKind::Block, 1},
                              ItemRef{ItemKind::Block, 6}, ItemRef{ItemKind::Player, 0}}) {
    SCOPED_TRACE(levels::ItemName(item));
    const Rect before = *window.Document().Bounds(item);
    QTest::mouseClick(window.View(), Qt::LeftButton, {}, CentreOf(item));
    ASSERT_EQ(window.View()->Selected(), item);
    QTest::keyClick(window.View(), Qt::Key_Down);
    EXPECT_EQ(window.Document().Bounds(item)->Top, before.Top + 1);
  }
}

// Neither the game nor the solver gets a level the game's loader stops on.
TEST_F(EditorWindowTest, TestspielenAndLoesenRefuseALevelTheGameCannotLoad) {
  OpenCopy(QByteArray());
  for (const char* action : {"Testspielen", "Lösen"}) {
    SCOPED_TRACE(action);
    ModalPlayer player({ByKind(Click(QMessageBox::Ok))});
    QAction* a = MenuAction(QString::fromUtf8(action));
    ASSERT_NE(a, nullptr);
    a->trigger();
    EXPECT_EQ(player.seen, QStringList{QStringLiteral("Das Spiel kann das Level nicht laden: erst "
                                                      "die Zeilen in der Liste richtigstellen.")});
  }
}

// Lösen does not search a level the check already finds fault with: it says so at once, in
// German numbers, and shows the first fault in the list with its item.
TEST_F(EditorWindowTest, LoesenRefusesALevelWithFaultsAtOnceAndPointsToThem) {
  const struct {
    std::vector<Rect> walls;
    const char* says;
    ItemRef first;
  } cases[] = {
      {{{17, 85, 60, 10}, {70, 17, 10, 78}},
       "Das Level kann nicht gewonnen werden: 1 Punkt kann nie gegessen werden.",
       {ItemKind::Dot, 1}},
      {{{17, 85, 110, 10}, {120, 17, 10, 78}},
       "Das Level kann nicht gewonnen werden: 2 Punkte können nie gegessen werden.",
       {ItemKind::Dot, 1}},
      {{{0, 100, 10, 50}}, "Das Level hat 1 Fehler.", {ItemKind::Wall, 6}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.says);
    OpenCopy(NewLevelBytes());
    for (const Rect& wall : c.walls) window.Apply(*levels::TakeWall(window.Document(), wall));
    ModalPlayer player({ByKind(Click(QMessageBox::Ok))});
    MenuAction(QStringLiteral("Lösen"))->trigger();
    ASSERT_EQ(player.seen.size(), 1);
    EXPECT_TRUE(player.seen.front().startsWith(QString::fromUtf8(c.says)))
        << player.seen.front().toStdString();
    EXPECT_EQ(window.ProblemList()->currentRow(), 0);
    EXPECT_EQ(window.View()->Selected(), c.first);
  }
}

// A line the loader stops on is laid out as 0: its item is selected where it is drawn, and a
// drag writes a number into the line.
TEST_F(EditorWindowTest, TheItemOfALineThatDoesNotLoadIsSelectedAndMoved) {
  QList<QByteArray> lines = Lines(ReadAll(KORVALO_GAME_DATA_DIR "/lev1.kvl"));
  const int top = LevelWallLine(7) + 1;
  lines[top] = "abc\r";
  OpenCopy(lines.join('\n'));
  const ItemRef wall{ItemKind::Wall, 7};
  LevelView* view = window.View();
  const QPoint at = CentreOf(wall);
  ASSERT_EQ(view->ItemAt(view->ToLevel(at)), wall);
  QTest::mousePress(view, Qt::LeftButton, {}, at);
  QTest::mouseMove(view, at + QPoint(0, 30 * view->Zoom()));
  QTest::mouseRelease(view, Qt::LeftButton, {}, at + QPoint(0, 30 * view->Zoom()));
  EXPECT_EQ(window.View()->Selected(), wall);
  EXPECT_EQ(window.Document().Line(top), "30");
}

// Dragging and nudging stop at the field's edge for whatever belongs inside it.
TEST_F(EditorWindowTest, DraggingAndNudgingStopAtTheFieldsEdge) {
  window.NewLevel();
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  LevelView* view = window.View();
  const ItemRef dot{ItemKind::Dot, 11};  // the top row's rightmost
  const QPoint from = CentreOf(dot);
  const QPoint far = from + QPoint(200 * view->Zoom(), 0);
  QTest::mousePress(view, Qt::LeftButton, {}, from);
  QTest::mouseMove(view, far);
  QTest::mouseRelease(view, Qt::LeftButton, {}, far);
  EXPECT_EQ(window.Document().Bounds(dot)->Right(), levels::kPlayfield.Right());

  const ItemRef start{ItemKind::Player, 0};
  view->Select(start);
  for (int i = 0; i < 20; ++i) QTest::keyClick(view, Qt::Key_Down, Qt::ShiftModifier);
  EXPECT_EQ(window.Document().Bounds(start)->Bottom(), levels::kPlayfield.Bottom());
}

// The status bar names the item in German with the file's name beside it, and labels its values.
TEST_F(EditorWindowTest, TheStatusBarNamesTheItemAndLabelsItsValues) {
  window.NewLevel();
  window.Apply(levels::SetSection(window.Document(), LevelSection::Crocodile, true));
  const struct {
    ItemRef item;
    const char* says;
  } cases[] = {
      {{ItemKind::Wall, 5}, "Wand 1 (Shape5, Zeile 1): x 232, y 170, Breite 100, Höhe 17"},
      {{ItemKind::Trap, 0}, "Falle (tf, Zeile 99): x 120, y 160"},
      {{ItemKind::Crocodile, 0}, "Krokodil (Zeile 170): x 100, y 20, Weg 20 … 255"},
  };
  for (const auto& c : cases) {
    window.View()->Select(c.item);
    EXPECT_EQ(window.statusBar()->currentMessage().toStdString(), c.says);
  }
  window.View()->Select(ItemRef{ItemKind::Wall, 5});
  window.DeleteSelected();
  EXPECT_EQ(MenuAction(QStringLiteral("Rückgängig: Wand 1 zurückgeben"))->isEnabled(), true);
}

// Entf on an item that can only be moved says so; Strg+Y redoes as Strg+Umschalt+Z does; the
// palette's tips say what a button does.
TEST_F(EditorWindowTest, TheEditorSaysWhatItsKeysAndButtonsDo) {
  window.NewLevel();
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  window.View()->Select(ItemRef{ItemKind::Player, 0});
  window.View()->setFocus();
  QTest::keyClick(window.View(), Qt::Key_Delete);
  EXPECT_TRUE(window.statusBar()->currentMessage().contains(
      QStringLiteral("Spieler gehört zu jedem Level und lässt sich nur verschieben")))
      << window.statusBar()->currentMessage().toStdString();

  const std::string before = window.Document().Bytes();
  QTest::keyClick(window.View(), Qt::Key_Right);
  const std::string moved = window.Document().Bytes();
  for (const QKeySequence& redo :
       {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)}) {
    SCOPED_TRACE(redo.toString().toStdString());
    QTest::keyClick(window.View(), Qt::Key_Z, Qt::ControlModifier);
    ASSERT_EQ(window.Document().Bytes(), before);
    QTest::keySequence(window.View(), redo);
    EXPECT_EQ(window.Document().Bytes(), moved);
  }

  for (const char* button : {"Wand nehmen", "Krokodil", "Teleporter", "Zweite Falle"}) {
    QAction* a = MenuAction(QString::fromUtf8(button));
    ASSERT_NE(a, nullptr) << button;
    EXPECT_NE(a->toolTip(), a->text()) << button;
    EXPECT_GT(a->toolTip().size(), a->text().size() + 10) << button;
  }
}

// A file that is not a level says so first, plainly, before the lines the loader stops on.
TEST_F(EditorWindowTest, AFileThatIsNotALevelSaysWhatItIsFirst) {
  QList<QByteArray> lev1 = Lines(ReadAll(KORVALO_GAME_DATA_DIR "/lev1.kvl"));
  lev1[LevelDotLine(2)] = "abc\r";
  const struct {
    QByteArray bytes;
    const char* first;
  } cases[] = {
      {"", "Die Datei ist leer"},
      {"\r\n  \r\n", "Die Datei ist leer"},
      {"Liebe Oma,\nwie geht es dir?\n12\n", "Keine Leveldatei: nur 1 von 190 Zeilen sind Zahlen."},
      {lev1.join('\n'), "Zeile 55: Hier bricht das Spiel das Laden ab"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.first);
    OpenCopy(c.bytes);
    ASSERT_FALSE(ProblemTexts().isEmpty());
    EXPECT_TRUE(ProblemTexts().front().startsWith(QString::fromUtf8(c.first)))
        << ProblemTexts().front().toStdString();
  }
}

// German numbers agree with their nouns in every sentence that counts: "1 Punkt", "2 Punkte".
// An edited level copied as a link and opened from it comes back as the file the edits made, to
// be saved where the author says; a damaged link says so and leaves the level that was open.
TEST_F(EditorWindowTest, ALevelTravelsAsItsLinkWithItsEdits) {
  OpenCopy(ReadAll(KORVALO_GAME_DATA_DIR "/lev4.kvl"));
  window.Apply(DotsInARowEdit());
  const std::string edited = window.Document().Bytes();
  MenuAction(QStringLiteral("Link kopieren"))->trigger();
  const QString link = QGuiApplication::clipboard()->text();
  ASSERT_TRUE(link.contains(QStringLiteral("#level=1."))) << link.toStdString();
  EXPECT_EQ(link, window.Link());

  ModalPlayer player({ByKind(Click(QMessageBox::Discard)), testing::TypeName(link)});
  MenuAction(QStringLiteral("Link öffnen…"))->trigger();
  ASSERT_EQ(player.seen.size(), 2);
  EXPECT_EQ(window.Document().Bytes(), LevelFileText(SplitLevelText(edited)));
  EXPECT_TRUE(window.Path().isEmpty());
  EXPECT_FALSE(window.Document().Modified());
  EXPECT_EQ(window.Link(), link);

  const std::string opened = window.Document().Bytes();
  for (const QString& bad : {link.chopped(3), link + QStringLiteral("A"), QStringLiteral("lev4.kvl")}) {
    ModalPlayer refused({ByKind(Click(QMessageBox::Ok))});
    EXPECT_FALSE(window.OpenLink(bad));
    ASSERT_EQ(refused.seen.size(), 1);
    EXPECT_TRUE(refused.seen.front().contains(QStringLiteral("Level-Link")))
        << refused.seen.front().toStdString();
    EXPECT_EQ(window.Document().Bytes(), opened);
  }
}

TEST(EditorWords, CountAgreesWithItsNumber) {
  const struct {
    int n;
    const char* text;
  } cases[] = {{0, "0 Punkte"}, {1, "1 Punkt"}, {2, "2 Punkte"}, {22, "22 Punkte"}};
  for (const auto& c : cases) {
    EXPECT_EQ(Count(c.n, QStringLiteral("Punkt"), QStringLiteral("Punkte")).toStdString(), c.text);
  }
}

}  // namespace
}  // namespace korvalo::editor
