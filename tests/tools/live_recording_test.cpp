// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A level played on the real window with its real timers, recorded by KORVALO_RECORD, and
// replayed by `kvl play` in virtual time: the player stands on a teleporter pad and is sent back
// and forth several times, then walks on and eats a dot. The pads' timer beats from the window's
// creation, not from the level's start; the recording notes its phase, and the replay ends in the
// same state and on the same screen.
#include <gtest/gtest.h>

#include <QTest>
#include <cstdlib>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>

#include "app/game_app.h"
#include "app/game_view.h"
#include "app/window_recorder.h"
#include "core/level_fixture.h"
#include "levels/key_script.h"
#include "levels/replay.h"
#include "render/qt_pixels.h"
#include "render/qt_text_painter.h"

namespace korvalo {
namespace {

using testing::LevelLinesFor;
using testing::TempDir;
using testing::WriteLines;

// The player at 100, 200 on a row with the first pad, the second pad up right, below each pad a
// dot; the other dots in a row at the bottom, the enemy far away (no life is lost), the trap
// parked.
std::vector<std::string> PadLevel() {
  return LevelLinesFor(100, 200,
                       {{52, "168"},
                        {53, "260"},
                        {54, "402"},
                        {55, "160"},
                        {100, "-9000"},
                        {101, "-9000"},
                        {182, "BI"},
                        {183, "170"},
                        {184, "200"},
                        {185, "400"},
                        {186, "100"}});
}

struct Live {
  std::int32_t steps = 0, lives = 0, score = 0, displayScore = 0;
  levels::Position player;
  QImage screen;
};

TEST(LiveRecording, ARunThroughThePadsReplaysToTheSameEnd) {
  TempDir dir;
  const std::string level = dir.File("pads.kvl");
  const std::string keys = dir.File("pads.keys");
  WriteLines(level, PadLevel());

  setenv(kRecordVariable, keys.c_str(), 1);
  GameApp app({"T", level}, std::make_unique<MemorySettingsStore>());
  unsetenv(kRecordVariable);
  TForm1& form = app.Form();
  QtTimerService& timers = app.Timers();

  // After step `last`, the state at the end of its instant: taken before the first tick of a
  // later instant.
  constexpr std::int32_t kLast = 95;
  std::optional<std::int64_t> lastInstant;
  std::optional<Live> live;
  int jumps = 0;
  auto capture = [&] {
    if (live || !lastInstant || timers.Now() <= *lastInstant) return;
    live = Live{form.PlayTicks,
                form.Lives,
                form.Score,
                form.DisplayScore,
                {form.PlayerX, form.PlayerY},
                ComposedWindow(app.Canvas())};
  };
  for (TTimer* t : {&form.Timer1, &form.Timer2, &form.Timer3, &form.start, &form.win, &form.bi,
                    &form.Timer4, &form.Timer5}) {
    t->OnTimer = [capture, inner = std::move(t->OnTimer)] {
      capture();
      inner();
    };
  }
  form.Timer1.OnTimer = [&, inner = std::move(form.Timer1.OnTimer)] {
    inner();
    if (form.PlayTicks == kLast) lastInstant = timers.Now();
  };
  form.bi.OnTimer = [&, inner = std::move(form.bi.OnTimer)] {
    const levels::Position before{form.PlayerX, form.PlayerY};
    inner();
    jumps += before.x != form.PlayerX || before.y != form.PlayerY ? 1 : 0;
  };

  app.Window().show();
  // A key some 30 ms after the player's step before the one it is meant for.
  auto pressFor = [&](std::int32_t step, Qt::Key key) {
    ASSERT_TRUE(QTest::qWaitFor([&] { return form.PlayTicks >= step - 1; }, 20'000));
    QTest::qWait(30);
    QTest::keyClick(app.Window().View(), key);
  };
  pressFor(1, Qt::Key_Right);
  pressFor(10, Qt::Key_Space);  // on the first pad
  pressFor(60, Qt::Key_Down);   // from whichever pad it stands on, down over a dot
  pressFor(72, Qt::Key_Space);
  ASSERT_TRUE(QTest::qWaitFor([&] { return live.has_value(); }, 20'000));
  EXPECT_GE(jumps, 3);
  EXPECT_GT(live->score, 0) << "a dot was eaten";

  std::ifstream in(keys);
  std::stringstream text;
  text << in.rdbuf();
  std::istringstream script(text.str());
  const levels::KeyScript recorded = levels::ParseKeyScript(script);
  EXPECT_EQ(recorded.keys.size(), 4u) << text.str();
  ASSERT_EQ(recorded.phases.size(), 2u) << text.str();

  levels::PlayOptions options;
  options.untilTick = kLast;
  options.image = true;
  QtTextPainter letters;
  options.text = &letters;
  const levels::PlayedGame replayed = levels::Play(level, recorded, options);
  EXPECT_EQ(replayed.steps, live->steps);
  EXPECT_EQ(replayed.tick, kLast);
  EXPECT_EQ(replayed.lives, live->lives);
  EXPECT_EQ(replayed.score, live->score);
  EXPECT_EQ(replayed.displayScore, live->displayScore);
  EXPECT_EQ(replayed.player.x, live->player.x);
  EXPECT_EQ(replayed.player.y, live->player.y);
  EXPECT_TRUE(ImageOver(replayed.image) == live->screen) << text.str();
}

}  // namespace
}  // namespace korvalo
