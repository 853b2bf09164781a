// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The program given what nobody should give it, on purpose: odd command lines, and a
// configuration folder that is missing or cannot be written. Each time the player reads a clear
// message, nothing saved is lost, and the window still answers its menu afterwards.
#include <gtest/gtest.h>
#include <sys/fsuid.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "app/game_app.h"
#include "app/modal_player.h"
#include "app/qt_settings_store.h"
#include "game/dispatch.h"

namespace korvalo {
namespace {

using testing::ModalPlayer;
using testing::PressInMessageBox;
using testing::TypeName;

const QString kCannotOpen = "Level-Datei kann nicht geöffnet werden.";
const QString kNotANumber = "'Memo1' ist kein gültiger Integerwert.";

QByteArray Bytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The texts of the boxes `player` answered, once no more open for a while.
QStringList SettledBoxes(const ModalPlayer& player) {
  for (qsizetype seen = -1; seen != player.seen.size();) {
    seen = player.seen.size();
    QTest::qWait(300);
  }
  QStringList texts;
  for (const QString& box : player.seen) texts << box.section(": ", 1);
  return texts;
}

// The window still takes a menu command: the high-score view opens.
bool AnswersTheMenu(GameApp& app) {
  app.Window().ActionOf(app.Form().bn1)->trigger();
  QTest::qWait(20);
  const bool shown = app.Form4Window().isVisible();
  app.Form4Window().hide();
  return shown;
}

TEST(OddArguments, EachGivesAClearMessageAndTheWindowGoesOn) {
  QTemporaryDir dir;
  const QString level = QString::fromUtf8(KORVALO_GAME_DATA_DIR) + "/lev3.kvl";
  const QString oddName = dir.path() + "/Level mit Leerzeichen und Ümläuten ß.kvl";
  ASSERT_TRUE(QFile::copy(level, oddName));
  struct Case {
    const char* what;
    std::vector<std::string> args;
    QStringList boxes;
    bool playing;  // the level of the command line is in play
  };
  const Case cases[] = {
      {"a small t is no test mode", {"t"}, {}, false},
      {"a small t and a level", {"t", oddName.toStdString()}, {}, false},
      {"T without a level", {"T"}, {kCannotOpen, kNotANumber}, false},
      {"T and a folder", {"T", dir.path().toStdString()}, {kCannotOpen, kNotANumber}, false},
      {"T and a missing file with umlauts",
       {"T", (dir.path() + "/fehlt ä.kvl").toStdString()},
       {kCannotOpen, kNotANumber},
       false},
      {"T and a name with spaces and umlauts", {"T", oddName.toStdString()}, {}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // More answers than any case needs: a box too many shows in what was seen.
    ModalPlayer player({PressInMessageBox(Qt::Key_Return), PressInMessageBox(Qt::Key_Return),
                        PressInMessageBox(Qt::Key_Return)});
    GameApp app(c.args, std::make_unique<MemorySettingsStore>());
    app.Window().show();
    EXPECT_EQ(SettledBoxes(player), c.boxes) << player.seen.join(" | ").toStdString();
    EXPECT_EQ(app.Form().Timer1.Enabled(), c.playing);
    if (c.playing) {
      EXPECT_FALSE(app.Form().Panel2.Visible());
    }
    EXPECT_TRUE(AnswersTheMenu(app));
  }
}

// Root may write anywhere; for the scope of this object a folder's permissions bind it as they
// bind any player.
class AsOrdinaryUser {
 public:
  AsOrdinaryUser() {
    if (::geteuid() == 0) previous_ = ::setfsuid(65534);
  }
  ~AsOrdinaryUser() {
    if (previous_ >= 0) ::setfsuid(static_cast<uid_t>(previous_));
  }

 private:
  int previous_ = -1;
};

const QString kQuestion = "Korvalo 2.0: Wollen sie in die Highscoreliste?";
const QString kPrompt = "Korvalo 2.0: Bitte geben Sie ihren Namen ein: [incognito] max 255";

struct EndOfGame {
  explicit EndOfGame(const QString& iniFile)
      : ini(iniFile), app({}, std::make_unique<QtSettingsStore>(iniFile)) {
    app.Window().show();
    QTest::qWait(20);
  }
  QStringList Offer(std::int32_t points, std::vector<ModalPlayer::Answer> answers) {
    ModalPlayer player(std::move(answers));
    app.Form().DisplayScore = points;
    Dispatch(app.GetHost(), [this] { app.Form().OfferHighScore(); });
    return player.seen;
  }
  QString ini;
  GameApp app;
};

TEST(ConfigurationFolder, AMissingOneIsCreatedWithTheFirstEntry) {
  QTemporaryDir dir;
  const QString ini = dir.path() + "/nie angelegt/Hollwick/Korvalo.ini";
  EndOfGame game(ini);
  EXPECT_EQ(game.Offer(420, {PressInMessageBox(Qt::Key_Return), TypeName("Jörg")}),
            (QStringList{kQuestion, kPrompt}));
  EXPECT_EQ(Bytes(ini), "[2.0]\nHigh\\1=Jörg}420\n");
  EXPECT_FALSE(QFile::exists(ini + ".lock"));
}

TEST(ConfigurationFolder, AReadOnlyOneKeepsItsTableAndTheGameGoesOn) {
  QTemporaryDir dir;
  ::chmod(QFile::encodeName(dir.path()).constData(), 0755);
  const QString folder = dir.path() + "/Hollwick";
  const QString ini = folder + "/Korvalo.ini";
  struct Case {
    const char* what;
    std::int32_t points;
    QStringList boxes;
  };
  // With a lower result to move, the refusal comes before the name; with a free place, after it.
  for (const Case& c : {Case{"a lower result to move", 500, {kQuestion}},
                        Case{"a free place", 50, {kQuestion, kPrompt}}}) {
    SCOPED_TRACE(c.what);
    QDir().mkpath(folder);
    {
      QtSettingsStore store(ini);
      store.OpenKey(kHighScoreKey);
      store.WriteString("1", "Anna}100");
    }
    const QByteArray before = Bytes(ini);
    ::chmod(QFile::encodeName(folder).constData(), 0555);
    QStringList seen;
    EndOfGame game(ini);
    {
      AsOrdinaryUser user;
      std::vector<ModalPlayer::Answer> answers{PressInMessageBox(Qt::Key_Return)};
      if (c.boxes.contains(kPrompt)) answers.push_back(TypeName("Neu"));
      answers.push_back(PressInMessageBox(Qt::Key_Return));
      seen = game.Offer(c.points, std::move(answers));
    }
    ::chmod(QFile::encodeName(folder).constData(), 0755);
    ASSERT_EQ(seen.size(), c.boxes.size() + 1) << seen.join(" | ").toStdString();
    EXPECT_EQ(seen.mid(0, c.boxes.size()), c.boxes);
    EXPECT_TRUE(seen.back().contains("konnte nicht in die Highscoreliste geschrieben werden"))
        << seen.back().toStdString();
    EXPECT_EQ(Bytes(ini), before);
    EXPECT_EQ(game.app.Form().DisplayScore, 0);
    EXPECT_TRUE(AnswersTheMenu(game.app));
    QFile::remove(ini);
  }
}

}  // namespace
}  // namespace korvalo
