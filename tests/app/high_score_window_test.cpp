// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/high_score_window.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTranslator>
#include <functional>

#include "app/game_app.h"
#include "app/modal_player.h"
#include "app/qt_settings_store.h"
#include "game/dispatch.h"
#include "start/dialog_language.h"

namespace korvalo {
namespace {

using testing::ModalPlayer;
using testing::PressInMessageBox;
using testing::TypeName;

// The program on a table in a folder of its own.
struct HighScoreApp {
  // Without an argument the table lies in the temporary folder; a test that needs a special place
  // passes its own path.
  explicit HighScoreApp(const QString& ini = {})
      : iniFile(ini.isEmpty() ? folder.path() + "/Hollwick/Korvalo.ini" : ini),
        app({}, std::make_unique<QtSettingsStore>(iniFile)) {
    app.Window().show();
    QTest::qWait(20);
  }
  // Entry i is stored under the name i + 1, so the first text becomes place 1. Places beyond the
  // given table are left as they were. Each text is written raw, which lets a test store odd
  // entries.
  void Fill(const std::vector<std::string>& table) {
    QtSettingsStore store(iniFile);
    store.OpenKey(kHighScoreKey);
    for (std::size_t i = 0; i < table.size(); ++i)
      store.WriteString(std::to_string(i + 1), table[i]);
  }
  void ChooseHighscore() { app.Window().ActionOf(app.Form().bn1)->trigger(); }
  // Returns once the boxes have been answered, so the ModalPlayer must exist before this call, and
  // the file can be read right after it.
  void Offer() {
    Dispatch(app.GetHost(), [this] { app.Form().OfferHighScore(); });
  }
  HighScoreWindow& View() { return app.Form4Window(); }
  // The label must exist, since the component found is dereferenced unchecked. Upper and lower
  // case do not matter: the tests ask for both "P1" and "p1".
  QString Shown(const std::string& label) {
    return View().LabelOf(*app.Form4().FindComponent(label))->text();
  }
  // Gives the raw bytes, so the tests pin the stored format itself. A file that cannot be opened
  // reads as empty.
  QByteArray File() {
    QFile file(iniFile);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }

  // The order of these members matters: iniFile is built from the folder's path and app from
  // iniFile. Destruction runs backwards, so the app is gone before the temporary folder is
  // deleted.
  QTemporaryDir folder;
  QString iniFile;
  GameApp app;
};

const QString kQuestion = "Korvalo 2.0: Wollen sie in die Highscoreliste?";
const QString kPrompt = "Korvalo 2.0: Bitte geben Sie ihren Namen ein: [incognito] max 255";

TEST(HighScoreWindow, TheOfferAsksThroughTheRealBoxesAndTheViewShowsTheEntry) {
  HighScoreApp a;
  a.app.Form().DisplayScore = 1250;
  // Return answers the question with Yes; typing replaces the selected preset.
  ModalPlayer player({PressInMessageBox(Qt::Key_Return), TypeName("Jörg")});
  a.Offer();
  EXPECT_EQ(player.seen, (QStringList{kQuestion, kPrompt}));
  // The settings file writes the slash between group and name as a backslash, and "}" parts the
  // player's name from the points.
  EXPECT_EQ(a.File(), "[2.0]\nHigh\\1=Jörg}1250\n");
  EXPECT_EQ(a.app.Form().DisplayScore, 0);

  // 700 is below the stored 1250 and takes place 2; with no name typed, the entry is stored as
  // incognito.
  a.app.Form().DisplayScore = 700;
  ModalPlayer second({PressInMessageBox(Qt::Key_Return), TypeName("", true)});
  a.Offer();
  EXPECT_EQ(a.File(), "[2.0]\nHigh\\1=Jörg}1250\nHigh\\2=incognito}700\n");

  a.ChooseHighscore();
  ASSERT_TRUE(a.View().isVisible());
  EXPECT_EQ(a.Shown("n1"), "Jörg");
  EXPECT_EQ(a.Shown("P1"), "1250");
  EXPECT_EQ(a.Shown("n2"), "incognito");
  EXPECT_EQ(a.Shown("p2"), "700");
  // A place without an entry shows Niemand and 0.
  EXPECT_EQ(a.Shown("n3"), "Niemand");
  EXPECT_EQ(a.Shown("p3"), "0");
}

// What a box's own buttons say, in alphabetical order.
QString ButtonWords(QWidget* box) {
  QStringList words;
  for (const QAbstractButton* b : box->findChildren<QAbstractButton*>()) words << b->text();
  // The order of a box's buttons depends on the platform's style, so sorting keeps the comparison
  // independent of it.
  words.sort();
  return words.join(' ');
}

// The boxes' buttons speak the desktop's language, as Windows words the buttons of its boxes.
TEST(HighScoreWindow, TheOffersButtonsSpeakTheDesktopsLanguage) {
  const struct {
    QLocale locale;
    QStringList words;  // of the question, then of the name prompt
  } cases[] = {
      {QLocale(QLocale::German, QLocale::Germany), {"&Ja &Nein", "Abbrechen OK"}},
      {QLocale(QLocale::English, QLocale::UnitedStates), {"&No &Yes", "Cancel OK"}},
  };
  // Holds the default locale as it was. The default applies to the whole process, so it is put
  // back at the end, and each translator is removed after its case, to keep later tests
  // unaffected.
  const QLocale before;
  for (const auto& c : cases) {
    QLocale::setDefault(c.locale);
    QTranslator* language = InstallDialogLanguage();
    HighScoreApp a;
    a.app.Form().DisplayScore = 300;
    // Wraps an answer so that player.seen receives the button words instead of the box's usual
    // text. The words are read first, because the answer closes the box. The inner lambda keeps
    // its own copy of the answer, as the parameter is gone by the time the box opens.
    const auto wordsThen = [](ModalPlayer::Answer answer) {
      return [answer](QWidget* box) {
        const QString words = ButtonWords(box);
        answer(box);
        return words;
      };
    };
    ModalPlayer player({wordsThen(PressInMessageBox(Qt::Key_Return)), wordsThen(TypeName("Ute"))});
    a.Offer();
    EXPECT_EQ(player.seen, c.words) << c.locale.name().toStdString();
    EXPECT_EQ(a.File(), "[2.0]\nHigh\\1=Ute}300\n");
    // The pointer may be null when no translator was installed, so only a real one is removed and
    // deleted.
    if (language != nullptr) {
      QCoreApplication::removeTranslator(language);
      delete language;
    }
  }
  QLocale::setDefault(before);
}

TEST(HighScoreWindow, LaysOutTheTableAsStored) {
  HighScoreApp a;
  // The second and third entries are odd on purpose: "a}b}70" must show the name a with 70 points,
  // dropping the middle part, and "}5" an empty name with 5 points.
  a.Fill({"Anna}99999", "a}b}70", "}5"});
  a.ChooseHighscore();
  HighScoreWindow& w = a.View();
  ASSERT_TRUE(w.isVisible());
  EXPECT_EQ(w.windowTitle(), "Highscore");
  EXPECT_TRUE(w.windowFlags() & Qt::WindowStaysOnTopHint);
  // The frame takes 8 columns and 27 rows: 281 - 8 = 273 and 258 - 27 = 231.
  EXPECT_EQ(w.size(), QSize(273, 231)) << "281 x 258 with the classic frame";
  EXPECT_EQ(w.frameGeometry().center(), a.app.Window().screen()->geometry().center());
  EXPECT_EQ(w.palette().color(QPalette::Window), QColor(0xC0, 0xC0, 0xC0));

  QWidget* panel = w.findChild<QWidget*>("p");
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->geometry(), QRect(16, 16, 242, 174));
  EXPECT_EQ(w.OkButton()->geometry(), QRect(104, 200, 75, 25));
  EXPECT_TRUE(w.OkButton()->isDefault());
  EXPECT_EQ(w.OkButton()->text(), "OK");

  const int tops[] = {17, 33, 49, 64, 80, 96, 112, 127, 143, 159};
  for (int place = 1; place <= 10; ++place) {
    const QLabel* name = w.LabelOf(*a.app.Form4().FindComponent("n" + std::to_string(place)));
    const QLabel* points = w.LabelOf(*a.app.Form4().FindComponent("p" + std::to_string(place)));
    EXPECT_EQ(name->parentWidget(), panel);
    EXPECT_EQ(name->pos(), QPoint(33, tops[place - 1])) << place;
    // Only the right edge is fixed, at 238 within the panel; the left one follows the text. A
    // label 30 wide would start at 208.
    EXPECT_EQ(points->x() + points->width(), 238) << "right-aligned, place " << place;
    EXPECT_EQ(points->y(), tops[place - 1]);
    EXPECT_GE(points->width(), points->sizeHint().width()) << "sized to the text";
  }
  EXPECT_EQ(a.Shown("n2"), "a");
  EXPECT_EQ(a.Shown("p2"), "70");
  EXPECT_EQ(a.Shown("n3"), "");
  EXPECT_EQ(a.Shown("p3"), "5");

  QTest::keyClick(&w, Qt::Key_Return);
  EXPECT_FALSE(w.isVisible()) << "Return presses OK";
  // The form's own state must follow the hidden window, not just the widget.
  EXPECT_FALSE(a.app.Form4().Visible());
}

TEST(HighScoreWindow, RefreshesOnlyWhenItIsShownAnew) {
  HighScoreApp a;
  a.Fill({"Anna}900"});
  a.ChooseHighscore();
  // Overwrites place 1 while the view is open. Choosing the view again must not read the table;
  // only hiding and showing it does.
  a.Fill({"Bob}950"});
  a.ChooseHighscore();
  EXPECT_EQ(a.Shown("n1"), "Anna") << "choosing it again while it is open";
  QTest::mouseClick(a.View().OkButton(), Qt::LeftButton);
  ASSERT_FALSE(a.View().isVisible());
  a.ChooseHighscore();
  EXPECT_EQ(a.Shown("n1"), "Bob");
}

TEST(HighScoreWindow, AValueOfAnotherTypeShowsTheErrorBoxAndThePlacesBeforeIt) {
  HighScoreApp a;
  // Opening a file for writing does not create its folder, so that has to exist first.
  QDir().mkpath(a.folder.path() + "/Hollwick");
  QFile file(a.iniFile);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  // Place 2 is written in the form QSettings uses for a byte array, so it reads back as something
  // other than a string. The file is closed before the view reads it, so that everything has
  // reached it.
  file.write("[2.0]\nHigh\\1=Anna}900\nHigh\\2=@ByteArray(Bob}800)\nHigh\\3=Cid}700\n");
  file.close();

  ModalPlayer player({PressInMessageBox(Qt::Key_Return)});
  a.ChooseHighscore();
  EXPECT_EQ(player.seen, QStringList{QtHost::ProgramName() + ": Ungültiger Datentyp für '2'"});
  EXPECT_TRUE(a.View().isVisible());
  EXPECT_EQ(a.Shown("n1"), "Anna");
  EXPECT_EQ(a.Shown("n2"), "Niemand");
  // Cid's entry at place 3 is valid but stays unread: filling stops at the first bad value, and
  // the later places keep their default.
  EXPECT_EQ(a.Shown("n3"), "Niemand");
}

TEST(HighScoreWindow, AStoreThatCannotBeSavedIsToldAndTheGameEnds) {
  QTemporaryDir blocked;
  // The configuration "folder" is a file: nothing can be saved below it, not even by root.
  QFile notAFolder(blocked.path() + "/Hollwick");
  ASSERT_TRUE(notAFolder.open(QIODevice::WriteOnly));
  notAFolder.close();
  HighScoreApp a(blocked.path() + "/Hollwick/Korvalo.ini");
  a.app.Form().DisplayScore = 300;
  a.app.Form().Score = 300;

  // The third answer is for the error message; the refusal comes only after the name has been
  // entered.
  ModalPlayer player(
      {PressInMessageBox(Qt::Key_Return), TypeName("Anna"), PressInMessageBox(Qt::Key_Return)});
  a.Offer();

  // Stops the test here if a box is missing, since the next check reads the third entry.
  ASSERT_EQ(player.seen.size(), 3);
  EXPECT_TRUE(player.seen[2].startsWith(
      QtHost::ProgramName() + ": Ihr Eintrag konnte nicht in die Highscoreliste geschrieben"))
      << player.seen[2].toStdString();
  // Both scores go back to 0 even though nothing was saved, so the failed entry does not keep the
  // finished game open.
  EXPECT_EQ(a.app.Form().DisplayScore, 0);
  EXPECT_EQ(a.app.Form().Score, 0);
}

}  // namespace
}  // namespace korvalo
