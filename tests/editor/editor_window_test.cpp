// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/editor_window.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QFile>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>

#include "app/modal_player.h"
#include "editor/level_view.h"
#include "platform/str_to_int.h"

namespace korvalo::editor {
namespace {

using levels::ItemKind;
using levels::ItemRef;

QByteArray ReadAll(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QList<QByteArray> Lines(const QByteArray& bytes) {
  return bytes.split('\n');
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
  EXPECT_EQ(window.Document().UndoName(), "Shape5 ändern");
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
  EXPECT_EQ(problems.front(), QStringLiteral("Zeile %1: Punkt p1 kann nie gegessen werden")
                                 .arg(LevelDotLine(1) + 1));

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

  testing::ModalPlayer player({[](QWidget* box) {
    auto* message = qobject_cast<QMessageBox*>(box);
    if (message == nullptr) return QString("not a message box");
    message->button(QMessageBox::Discard)->click();
    return message->text();
  }});
  EXPECT_TRUE(window.close());
  EXPECT_EQ(player.seen.size(), 1);
}

}  // namespace
}  // namespace korvalo::editor
