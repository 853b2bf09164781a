// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Two games that end at the same moment, in two processes, against one high-score table: both
// entries stay, and the table keeps its order.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "app/qt_settings_store.h"
#include "dialogs/headless_form.h"
#include "game/form1.h"
#include "platform/blind_canvas.h"
#include "platform/random_source.h"
#include "platform/virtual_clock.h"
#include "second_process.h"

namespace korvalo {
namespace {

using Table = std::vector<std::string>;
using Clock = std::chrono::system_clock;

// This test program is also each of the two games: started with this variable set to
// "<INI file>|<name>|<points>|<start, ms since the epoch>", it ends one game at that moment
// through the real offer, answering Yes and the name, and exits instead of running the tests.
constexpr const char* kOneGame = "KORVALO_ONE_GAME_OF_TWO";

// Exit code 0: the entry was written with no box but the question and the name prompt.
int EndOneGame(const std::string& order) {
  std::vector<std::string> parts;
  for (std::size_t from = 0;;) {
    const std::size_t bar = order.find('|', from);
    parts.push_back(order.substr(from, bar - from));
    if (bar == std::string::npos) break;
    from = bar + 1;
  }
  if (parts.size() != 4) return 2;
  VirtualClock clock;
  PlayerWhoWantsIn host(parts[1]);
  BlindCanvas canvas;
  RandomSource random;
  QtSettingsStore store(QString::fromStdString(parts[0]));
  TForm1 form(Form1Services{clock, host, canvas, random, store, {}, {}});
  form.FormCreate();
  form.DisplayScore = std::stoi(parts[2]);
  const Clock::time_point start{std::chrono::milliseconds(std::stoll(parts[3]))};
  while (Clock::now() < start) {
  }
  form.OfferHighScore();
  for (const std::string& m : host.messages) std::fprintf(stderr, "box: %s\n", m.c_str());
  return host.messages.empty() ? 0 : 3;
}

const bool kOneGameRegistered = RegisterSecondProcess(kOneGame, &EndOneGame);

Table ReadTable(const QString& ini) {
  QtSettingsStore store(ini);
  store.OpenKey(kHighScoreKey);
  Table t;
  for (int n = 1; n <= kHighScorePlaces && store.ValueExists(std::to_string(n)); ++n)
    t.push_back(store.ReadString(std::to_string(n)));
  return t;
}

int PointsOf(const std::string& entry) {
  return std::stoi(entry.substr(entry.rfind('}') + 1));
}

// The old table with both results in their places: a later result with equal points stands below.
Table Expected(Table table, const std::vector<std::string>& entries) {
  for (const std::string& entry : entries) {
    const auto below = std::find_if(table.begin(), table.end(), [&](const std::string& e) {
      return PointsOf(e) < PointsOf(entry);
    });
    table.insert(below, entry);
  }
  if (table.size() > kHighScorePlaces) table.resize(kHighScorePlaces);
  return table;
}

TEST(TwoGames, EndingAtTheSameMomentBothKeepTheirEntries) {
  QTemporaryDir dir;
  const QString ini = dir.path() + "/Hollwick/Korvalo.ini";
  for (int round = 0; round < 12; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    QFile::remove(ini);
    // A full table of 1000 .. 100 points, or one with room left, and two results that both
    // belong in it: neither may push the other out or overwrite it.
    const int filled = round % 2 == 0 ? 10 : 6;
    Table old;
    {
      QtSettingsStore store(ini);
      store.OpenKey(kHighScoreKey);
      for (int n = 1; n <= filled; ++n) {
        old.push_back("alt" + std::to_string(n) + "}" + std::to_string(1100 - 100 * n));
        store.WriteString(std::to_string(n), old.back());
      }
    }
    const std::string anna = "Anna}" + std::to_string(650 + 10 * round);
    const std::string bernd = "Bernd}" + std::to_string(450 + 20 * round);

    const auto start = std::chrono::duration_cast<std::chrono::milliseconds>(
                           (Clock::now() + std::chrono::milliseconds(400)).time_since_epoch())
                           .count();
    std::vector<std::unique_ptr<QProcess>> games;
    for (const std::string& entry : {anna, bernd}) {
      auto game = std::make_unique<QProcess>();
      QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
      const std::string name = entry.substr(0, entry.find('}'));
      env.insert(kOneGame, QString::fromStdString(ini.toStdString() + "|" + name + "|" +
                                                  std::to_string(PointsOf(entry)) + "|" +
                                                  std::to_string(start)));
      game->setProcessEnvironment(env);
      // What a game prints (an uncaught exception's text, a sanitizer's report) is kept for the
      // round that fails.
      game->setProcessChannelMode(QProcess::MergedChannels);
      game->start(QCoreApplication::applicationFilePath(), {});
      games.push_back(std::move(game));
    }
    for (auto& game : games) {
      ASSERT_TRUE(game->waitForFinished(30'000));
      const std::string output = game->readAll().toStdString();
      EXPECT_EQ(game->exitStatus(), QProcess::NormalExit) << output;
      EXPECT_EQ(game->exitCode(), 0) << "a game showed a message or could not start\n" << output;
    }

    const Table table = ReadTable(ini);
    // Either game may have written first; with different points the result is the same.
    EXPECT_EQ(table, Expected(old, {anna, bernd}));
    EXPECT_FALSE(QFile::exists(ini + ".lock")) << "the lock stays behind";
  }
}

}  // namespace
}  // namespace korvalo
