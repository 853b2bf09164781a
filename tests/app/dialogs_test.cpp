#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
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
  PlayingApp() : app({"T", KORVALO_GAME_DATA_DIR "/lev1.kvl"}, std::make_unique<MemoryHighScoreStore>()) {
    app.Window().show();
    QTest::qWait(50);
  }
  TForm1& Form() { return app.Form(); }
  bool Running() { return Form().Timer1.Enabled() && Form().Timer2.Enabled(); }
  GameApp app;
};

// Types a line into the console and presses Return, as the player does.
void TypeIntoConsole(CheatConsoleWindow& console, const QString& text) {
  console.Edit()->setText(text);
  QTest::keyClick(console.Edit(), Qt::Key_Return);
}

TEST(CheatConsoleWindow, TypedCommandsWorkAfterTheCodeAndEscapeLetsTheGameRunOn) {
  PlayingApp p;
  ASSERT_TRUE(p.Running());
  bool pausedWhileOpen = false;
  QString editAfterReturn = "?";
  ModalPlayer player({[&](QWidget* box) {
    auto& console = p.app.Form2Window();
    if (box != &console) return QString("not the console");
    pausedWhileOpen = !p.Running();
    TypeIntoConsole(console, "Hyvvp-Zzqrj");  // before the code: nothing
    TypeIntoConsole(console, "bimsa");
    TypeIntoConsole(console, "Hyvvp-Zzqrj");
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

TEST(CheatConsoleWindow, TheCloseBoxLeavesTheGamePaused) {
  PlayingApp p;
  ModalPlayer player({[&](QWidget* box) {
    box->close();
    return box->windowTitle();
  }});
  QTest::keyClick(p.app.Window().View(), Qt::Key_C);
  EXPECT_EQ(player.seen, QStringList{"Cheat"});
  EXPECT_FALSE(p.Running());
  EXPECT_FALSE(p.app.Form2().Timer1.Enabled()) << "the blinking stops while hidden";
}

TEST(FinalResultWindow, ShowsTheTotalAndClosesItselfIntoTheOfferAfterTwoSeconds) {
  PlayingApp p;
  p.Form().Level = 10;
  p.Form().Score = 2200;
  ModalPlayer player({PressInMessageBox(Qt::Key_N)});
  p.app.Window().ActionOf(p.Form().NchsterLevel1)->trigger();
  QTest::qWait(2300);
  EXPECT_TRUE(p.app.Form3Window().isVisible());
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
