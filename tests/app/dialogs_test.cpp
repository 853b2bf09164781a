// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "app/game_app.h"
#include "app/game_view.h"
#include "app/modal_player.h"

namespace korvalo {
namespace {

using testing::ModalPlayer;
using testing::PressInMessageBox;

// The real program playing the first level in test mode.
struct PlayingApp {
  // The settings live in memory, so no test here touches a player's configuration file. The short
  // wait runs the event loop once the window is shown, before a test sends keys to it.
  PlayingApp()
      : app({"T", KORVALO_GAME_DATA_DIR "/lev1.kvl"}, std::make_unique<MemorySettingsStore>()) {
    app.Window().show();
    QTest::qWait(50);
  }
  TForm1& Form() { return app.Form(); }
  // The game counts as running only with both timers on. A false result therefore tells that at
  // least one has stopped, not that both have.
  bool Running() { return Form().Timer1.Enabled() && Form().Timer2.Enabled(); }
  GameApp app;
};

// Types a line into the console and presses Return, as the player does.
void TypeIntoConsole(CheatConsoleWindow& console, const QString& text) {
  // setText() replaces whatever the edit held, so each call enters exactly one command. The key
  // goes to the edit and reaches the confirm button as the window's default button.
  console.Edit()->setText(text);
  QTest::keyClick(console.Edit(), Qt::Key_Return);
}

// The key C opens the console modally, so the answer given to ModalPlayer runs while that
// keyClick() is still under way. What can only be seen with the console open is stored in locals
// and checked once the key has returned.
TEST(CheatConsoleWindow, TypedCommandsWorkAfterTheCodeAndEscapeLetsTheGameRunOn) {
  PlayingApp p;
  ASSERT_TRUE(p.Running());
  bool pausedWhileOpen = false;
  // Both start values fail their checks below, so a console that never opens cannot pass: false
  // for the pause, and a question mark where an empty edit is expected.
  QString editAfterReturn = "?";
  ModalPlayer player({[&](QWidget* box) {
    auto& console = p.app.Form2Window();
    // The returned text ends up in player.seen, so a wrong box fails the comparison with "Cheat"
    // and names the reason.
    if (box != &console) return QString("not the console");
    pausedWhileOpen = !p.Running();
    TypeIntoConsole(console, "Hyvvp-Zzqrj");  // before the code: nothing
    TypeIntoConsole(console, "bimsa");
    TypeIntoConsole(console, "Hyvvp-Zzqrj");
    // Read before Escape closes the console: a confirmed command must leave the edit empty for the
    // next one.
    editAfterReturn = console.Edit()->text();
    QTest::keyClick(console.Edit(), Qt::Key_Escape);
    return console.windowTitle();
  }});
  QTest::keyClick(p.app.Window().View(), Qt::Key_C);
  EXPECT_EQ(player.seen, QStringList{"Cheat"});
  EXPECT_TRUE(pausedWhileOpen);
  EXPECT_EQ(editAfterReturn, "");
  EXPECT_EQ(p.Form().Lives, 6);
  EXPECT_EQ(p.Form().LED1.Number(), 6);
  EXPECT_FALSE(p.app.Form2Window().isVisible());
  EXPECT_TRUE(p.Running()) << "raus undoes the pause of the key C";
}

// Counterpart to leaving with Escape: closing the window does not undo the pause that the key C
// set, so the game stays stopped.
TEST(CheatConsoleWindow, TheCloseBoxLeavesTheGamePaused) {
  PlayingApp p;
  ModalPlayer player({[&](QWidget* box) {
    // Closing only hides the console, which belongs to the app, so its title can still be read
    // afterwards.
    box->close();
    return box->windowTitle();
  }});
  QTest::keyClick(p.app.Window().View(), Qt::Key_C);
  EXPECT_EQ(player.seen, QStringList{"Cheat"});
  EXPECT_FALSE(p.Running());
  EXPECT_FALSE(p.app.Form2().Timer1.Enabled()) << "the blinking stops while hidden";
}

// The columns of the window's picture that hold a colour.
std::pair<int, int> ColumnsOf(const QImage& image, QColor color) {
  // Both stay -1 when the colour is absent, which callers must test before using the columns. Only
  // exact matches count, so the blended pixels at the edges of smoothed text are passed over.
  int first = -1, last = -1;
  for (int x = 0; x < image.width(); ++x) {
    for (int y = 0; y < image.height(); ++y) {
      if (image.pixelColor(x, y) != color) continue;
      if (first < 0) first = x;
      last = x;
    }
  }
  return {first, last};
}

// Faults are gathered as text inside the open console and compared with the empty string at the
// end, so one run reports them all rather than just the first.
TEST(CheatConsoleWindow, KeepsItsStoredLayoutInTheWindowFontAndCanBeResized) {
  PlayingApp p;
  QStringList faults;
  ModalPlayer player({[&](QWidget* box) {
    auto& console = p.app.Form2Window();
    if (box != &console) return QString("not the console");
    struct Control {
      QWidget* widget;
      QRect place;
    };
    const Control controls[] = {{console.Edit(), {91, 48, 121, 21}},
                                {console.Confirm(), {117, 80, 75, 25}},
                                {console.Leave(), {120, 128, 75, 25}}};
    // Called before and after the resize with the same expected places: the controls keep their
    // position and size and do not stretch with the window.
    auto check = [&](const QString& when) {
      for (const Control& c : controls) {
        if (c.widget->geometry() != c.place) faults << when + ": a control moved";
        const QFontInfo font(c.widget->font());
        if (font.family() != "Liberation Sans" || font.pixelSize() != 11 || font.bold()) {
          faults << when + ": " + font.family() + " " + QString::number(font.pixelSize());
        }
      }
    };
    // The classic frame adds 8 columns and 27 rows: 319 + 8 = 327 and 159 + 27 = 186.
    if (console.size() != QSize(319, 159)) faults << "not 327 x 186 with the classic frame";
    check("as opened");
    console.resize(500, 300);
    QTest::qWait(10);
    if (console.size() != QSize(500, 300)) faults << "cannot be resized";
    check("resized");

    // After the code the blue "Zugang: OK" blinks in the middle of its box, columns 80 .. 225.
    TypeIntoConsole(console, "bimsa");
    // Called directly, so the text is painted without waiting for the blink timer to fire.
    p.app.Form2().Timer1Timer();
    const auto [first, last] = ColumnsOf(console.grab().toImage(), Qt::blue);
    // Compares the gaps left and right of the text and lets them differ by 2. Columns 100 .. 203
    // give gaps of 20 and 22 and pass; 100 .. 202 give 20 and 23 and fail. A negative first means
    // that no blue was painted at all.
    if (first < 0 || std::abs((first - 80) - (225 - last)) > 2) {
      faults << QString("Zugang: OK in columns %1 .. %2").arg(first).arg(last);
    }
    console.Leave()->click();
    return console.windowTitle();
  }});
  QTest::keyClick(p.app.Window().View(), Qt::Key_C);
  EXPECT_EQ(player.seen, QStringList{"Cheat"});
  EXPECT_EQ(faults.join("; ").toStdString(), "");
}

// As on the game's desktop: a focused button takes Return; the default button takes it from
// the edit.
TEST(CheatConsoleWindow, ReturnPressesTheFocusedButtonOrElseBestaetigen) {
  struct Case {
    const char* focus;
    const char* pressed;
  };
  for (const Case& c :
       {Case{"edit", "1 bestätigen, 0 raus"}, Case{"bestätigen", "1 bestätigen, 0 raus"},
        Case{"raus", "0 bestätigen, 1 raus"}}) {
    PlayingApp p;
    QString pressed;
    ModalPlayer player({[&](QWidget* box) {
      auto& console = p.app.Form2Window();
      if (box != &console) return QString("not the console");
      // The cast gives the conditional a common type: a QLineEdit pointer and a QPushButton
      // pointer do not convert to each other, but both convert to QWidget.
      QWidget* focus = QString(c.focus) == "edit"   ? static_cast<QWidget*>(console.Edit())
                       : QString(c.focus) == "raus" ? console.Leave()
                                                    : console.Confirm();
      focus->setFocus();
      QTest::qWait(10);
      // Without real focus the key would test something else, so this case ends with a text that
      // names the control.
      if (QApplication::focusWidget() != focus) return QString("no focus on ") + c.focus;
      QSignalSpy confirmed(console.Confirm(), &QPushButton::clicked);
      QSignalSpy left(console.Leave(), &QPushButton::clicked);
      QTest::keyClick(focus, Qt::Key_Return);
      pressed = QString::number(confirmed.count()) + " bestätigen, " +
                QString::number(left.count()) + " raus";
      // Confirming leaves the console open, so it still has to be closed here. The clicks were
      // counted above, so this one does not add to the result.
      if (console.isVisible()) console.Leave()->click();
      return console.windowTitle();
    }});
    QTest::keyClick(p.app.Window().View(), Qt::Key_C);
    EXPECT_EQ(player.seen, QStringList{"Cheat"}) << c.focus;
    EXPECT_EQ(pressed.toStdString(), c.pressed) << "Return on " << c.focus;
    EXPECT_TRUE(p.Running()) << "raus lets the game run on";
  }
}

TEST(FinalResultWindow, ShowsTheTotalAndClosesItselfIntoTheOfferAfterTwoSeconds) {
  PlayingApp p;
  // At level 10 the command for the next level leads to the final result instead of a further
  // level.
  p.Form().Level = 10;
  p.Form().Score = 2200;
  ModalPlayer player({PressInMessageBox(Qt::Key_N)});
  p.app.Window().ActionOf(p.Form().NchsterLevel1)->trigger();
  // The two waits look at both sides of the closing: after 2300 ms the window is still open with
  // its total, and after 4500 ms in all it has gone and the offer has been answered with No.
  QTest::qWait(2300);
  EXPECT_TRUE(p.app.Form3Window().isVisible());
  // The expected total is 2200 + 600 + 500 = 3300, while Score itself had been set to 2200.
  EXPECT_EQ(p.app.Form3().FinalTotal, 2200 + 4 * 150 + 500);
  EXPECT_TRUE(player.seen.isEmpty());
  QTest::qWait(2200);
  EXPECT_FALSE(p.app.Form3Window().isVisible());
  EXPECT_EQ(player.seen, QStringList{"Korvalo 2.0: Wollen sie in die Highscoreliste?"});
  EXPECT_EQ(p.Form().Score, 0);
  EXPECT_TRUE(p.Form().Panel2.Visible());
}

}  // namespace
}  // namespace korvalo
