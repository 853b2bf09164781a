// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include "core/fakes.h"
#include "dialogs/text_after_last.h"
#include "platform/str_to_int.h"

namespace korvalo {
namespace {

using Table = std::vector<std::string>;  // places 1, 2, ... in order

// Checks the offer at the end of a game: play stops, the question is asked, the place is found,
// lower results move down, the name is asked and the result written, and the scores are reset.
// Places are the keys "1" to "10", with values of the form name}points whose points follow the
// last }. GameOver prepares a window in the middle of a game with a filled table, and the tests
// compare the table, the exact writes and the boxes in order. The error tests fix which steps
// still happen when the store fails.
const std::string kQuestion = "question: Korvalo 2.0: Wollen sie in die Highscoreliste?";
// The brackets hold the preset as ScriptedHost records it; the same name is stored when the prompt
// is cancelled.
const std::string kNamePrompt = "input: Korvalo 2.0: Bitte geben Sie ihren Namen ein: [incognito]";
const std::string kTooLow =
    "message: Sie waren leider zu schlecht um in den Highscore zu kommen, am besten trainieren "
    "Sie noch ein bisschen.";

// The main window at the end of a game, its table filled from `table`.
struct GameOver : testing::FormFixture {
  explicit GameOver(const Table& table, std::int32_t points = 500) {
    store.OpenKey(kHighScoreKey);
    for (std::size_t i = 0; i < table.size(); ++i)
      store.WriteString(std::to_string(i + 1), table[i]);
    // Filling the table goes through the same store, so its writes are counted here and
    // OfferWrites can leave them out.
    initialWrites = store.Writes().size();
    form.DisplayScore = points;
    // Differs from DisplayScore by 40, so the stored points tell which of the two was offered: 500
    // and not 540.
    form.Score = points + 40;
    form.PlayerX = 120;
    form.PlayerY = 77;
    form.Panel2.SetVisible(false);
    // All five are switched on together, which does not happen in play, so that the offer has to
    // stop each of them.
    for (TTimer* t : {&form.Timer1, &form.Timer2, &form.Timer3, &form.start, &form.win}) {
      t->SetEnabled(true);
    }
    canvas.ops.clear();
  }

  Table StoredTable() {
    Table t;
    store.OpenKey(kHighScoreKey);
    // Stops at the first place without a value, so a gap would cut the table short there.
    for (int n = 1; n <= kHighScorePlaces && store.ValueExists(std::to_string(n)); ++n) {
      t.push_back(store.ReadString(std::to_string(n)));
    }
    return t;
  }
  // The writes of the offer alone.
  std::vector<std::string> OfferWrites() const {
    return {store.Writes().begin() + static_cast<std::ptrdiff_t>(initialWrites),
            store.Writes().end()};
  }
  bool AnyGameTimerRuns() const {
    return form.Timer1.Enabled() || form.Timer2.Enabled() || form.Timer3.Enabled() ||
           form.start.Enabled() || form.win.Enabled();
  }

  std::size_t initialWrites = 0;
};

// Ten results from 1000 down to 100 points.
Table FullTable() {
  Table t;
  // Place 1 becomes "a}1000" and place 10 "j}100", in steps of 100 points.
  for (int n = 1; n <= 10; ++n)
    t.push_back(std::string(1, static_cast<char>('a' + n - 1)) + "}" +
                std::to_string(1100 - 100 * n));
  return t;
}

struct OfferCase {
  const char* what;
  Table before;
  std::int32_t points;
  bool yes;                              // the answer to the question
  std::vector<std::string> nameAnswers;  // ScriptedHost::kCancel for Cancel
  Table after;
  // Each entry is place=value: "4=c}300" means that place 4 received c}300.
  std::vector<std::string> writes;  // in order
  std::vector<std::string> boxes;   // every box and prompt, in order
};

// The new result takes the first place whose points are lower, so equal points leave the earlier
// one above: 500 against 900, 500 and 300 gets place 3. Lower results move from the bottom up,
// because moving place 3 first would overwrite place 4 before it had been copied. With 850 in the
// full table i}200 lands on place 10 and j}100 drops out.
std::vector<OfferCase> OfferCases() {
  const Table full = FullTable();
  return {
      {"an empty table takes any result at place 1, 0 included",
       {},
       0,
       true,
       {"Anna"},
       {"Anna}0"},
       {"1=Anna}0"},
       {kQuestion, kNamePrompt}},
      {"below three higher results: place 4, nothing moves",
       {"a}900", "b}800", "c}700"},
       500,
       true,
       {"Anna"},
       {"a}900", "b}800", "c}700", "Anna}500"},
       {"4=Anna}500"},
       {kQuestion, kNamePrompt}},
      {"equal points stand below the earlier result",
       {"a}900", "b}500", "c}300"},
       500,
       true,
       {"Anna"},
       {"a}900", "b}500", "Anna}500", "c}300"},
       {"4=c}300", "3=Anna}500"},
       {kQuestion, kNamePrompt}},
      {"beating place 3 of a full table moves 3..9 down from the bottom up; old 10 is gone",
       full,
       850,
       true,
       {"Anna"},
       {"a}1000", "b}900", "Anna}850", "c}800", "d}700", "e}600", "f}500", "g}400", "h}300",
        "i}200"},
       {"10=i}200", "9=h}300", "8=g}400", "7=f}500", "6=e}600", "5=d}700", "4=c}800", "3=Anna}850"},
       {kQuestion, kNamePrompt}},
      {"beating place 10 only overwrites it",
       full,
       150,
       true,
       {"Anna"},
       {"a}1000", "b}900", "c}800", "d}700", "e}600", "f}500", "g}400", "h}300", "i}200",
        "Anna}150"},
       {"10=Anna}150"},
       {kQuestion, kNamePrompt}},
      {"a full table at or above the result: too low, nothing written",
       full,
       100,
       true,
       {},
       full,
       {},
       {kQuestion, kTooLow}},
      {"No writes nothing and asks no name", {"a}900"}, 500, false, {}, {"a}900"}, {}, {kQuestion}},
      {"Cancel keeps incognito",
       {},
       500,
       true,
       {testing::ScriptedHost::kCancel},
       {"incognito}500"},
       {"1=incognito}500"},
       {kQuestion, kNamePrompt}},
      {"an empty name is stored as } and the points",
       {},
       500,
       true,
       {""},
       {"}500"},
       {"1=}500"},
       {kQuestion, kNamePrompt}},
      {"a name holding } is stored as typed",
       {},
       70,
       true,
       {"a}b"},
       {"a}b}70"},
       {"1=a}b}70"},
       {kQuestion, kNamePrompt}},
      {"the points of a name holding } are those after its last }",
       {"a}b}70"},
       60,
       true,
       {"Anna"},
       {"a}b}70", "Anna}60"},
       {"2=Anna}60"},
       {kQuestion, kNamePrompt}},
      {"... and a higher result goes above it",
       {"a}b}70"},
       80,
       true,
       {"Anna"},
       {"Anna}80", "a}b}70"},
       {"2=a}b}70", "1=Anna}80"},
       {kQuestion, kNamePrompt}},
  };
}

TEST(OfferHighScore, PlacesTheResultAndEndsTheGame) {
  for (const OfferCase& c : OfferCases()) {
    SCOPED_TRACE(c.what);
    GameOver f(c.before, c.points);
    f.host.yesNoAnswers = {c.yes};
    f.host.inputAnswers = {c.nameAnswers.begin(), c.nameAnswers.end()};

    f.form.OfferHighScore();

    EXPECT_EQ(f.StoredTable(), c.after);
    EXPECT_EQ(f.OfferWrites(), c.writes);
    EXPECT_EQ(f.host.shown, c.boxes);
    // The reset and the stopped timers are expected in every case, also after No and after a
    // result that is too low.
    EXPECT_EQ(f.form.DisplayScore, 0);
    EXPECT_EQ(f.form.Score, 0);
    EXPECT_FALSE(f.AnyGameTimerRuns());
    EXPECT_TRUE(f.form.Panel2.Visible());
  }
}

// Stops the timers in a fixed order and writes it down with the painting.
class LoggingClock : public VirtualClock {
 public:
  // Points at the canvas's own list, so that stops and painting form one sequence. While it is
  // null, the clock behaves like its base class.
  std::vector<std::string>* log = nullptr;
  void Stop(TTimer& timer) override {
    if (log != nullptr) log->push_back("stop " + timer.Name());
    VirtualClock::Stop(timer);
  }
};

TEST(OfferHighScore, StopsPlayCoversTheFieldAndErasesThePlayerBeforeAsking) {
  // FormFixture is tied to the plain virtual clock, so the game is put together here with the
  // logging one and FormCreate has to be called by hand.
  HeadlessGame<testing::ScriptedHost, testing::RecordingCanvas, LoggingClock> game;
  game.clock.log = &game.canvas.ops;
  testing::RecordingCanvas& canvas = game.canvas;
  testing::ScriptedHost& host = game.host;
  TForm1& form = game.form;
  form.FormCreate();
  for (TTimer* t : {&form.Timer1, &form.Timer2, &form.Timer3, &form.start, &form.win}) {
    t->SetEnabled(true);
  }
  form.Panel2.SetVisible(false);  // a level is being played
  form.bi.SetEnabled(true);       // bi, Timer4 and Timer5 run on through the boxes
  form.PlayerX = -3;
  form.PlayerY = 340;
  // Setting up has already written entries; from here on the list holds only the steps of the
  // offer.
  canvas.ops.clear();
  // Runs when the question opens. With no scripted answer the host says No, so this is the only
  // box and its entry comes last.
  host.whileBoxOpen = [&] { canvas.ops.push_back("box open"); };

  form.OfferHighScore();

  // The cover over the field comes before the fill, and both come before the box, during which
  // other timers may still fire. The fill is the player's 15 by 15 square at its current position,
  // not cut off at the negative x.
  EXPECT_EQ(canvas.ops, (std::vector<std::string>{"stop Timer2", "stop win", "stop Timer3",
                                                  "stop start", "stop Timer1", "changed Panel2",
                                                  "fill -3,340 15x15 0", "box open"}));
  EXPECT_TRUE(form.bi.Enabled());
}

TEST(OfferHighScore, ABadStoredValueEndsTheOfferBeforeAnythingMovesOrTheScoresReset) {
  struct Bad {
    Table table;
    std::int32_t points;
    const char* message;
    int otherTypeAt;  // the place that holds a value of another type than text; 0: none
  };
  // A value of another type is met while comparing, or while moving the lower results down.
  for (const Bad& c :
       {Bad{{"a}900", "b}x1", "c}100"}, 500, "'x1' ist kein gültiger Integerwert.", 0},
        Bad{{"a}900", "b}", "c}100"}, 500, "'' ist kein gültiger Integerwert.", 0},
        Bad{{"a}900", "-", "c}100"}, 500, "Ungültiger Datentyp für '2'", 2},
        Bad{{"a}900", "b}800", "-"}, 850, "Ungültiger Datentyp für '3'", 3}}) {
    SCOPED_TRACE(c.message);
    GameOver f(c.table, c.points);
    // Replaces the "-" that only held the place. With 850 points the place is found at b}800
    // before place 3 is compared, so the value there is met only when it is due to move down. As
    // the lowest result it moves first, so nothing has been written by then.
    if (c.otherTypeAt != 0) f.store.WriteOtherType(std::to_string(c.otherTypeAt));
    const auto before = f.store.Values();
    f.host.yesNoAnswers = {true};
    f.host.inputAnswers = {"Anna"};

    try {
      f.form.OfferHighScore();
      // Reached only if no exception came, which would otherwise let the test pass without a
      // single check of the message.
      ADD_FAILURE() << "the offer went on";
    } catch (const std::runtime_error& e) {
      EXPECT_EQ(std::string(e.what()), c.message);
      // Both kinds of error arrive as runtime_error; the cast tells an error of the store from a
      // failed conversion of the points.
      EXPECT_EQ(c.otherTypeAt != 0, dynamic_cast<const EStoreError*>(&e) != nullptr);
    }
    EXPECT_EQ(f.store.Values(), before);
    EXPECT_TRUE(f.OfferWrites().empty());
    EXPECT_EQ(f.host.shown, std::vector<std::string>{kQuestion}) << "no name asked";
    // The reset is the last step of the offer, so an exception leaves both scores as they were,
    // while the timers were stopped at the beginning.
    EXPECT_EQ(f.form.DisplayScore, c.points);
    EXPECT_EQ(f.form.Score, c.points + 40);
    EXPECT_FALSE(f.AnyGameTimerRuns());
  }
}

TEST(OfferHighScore, AStoreThatCannotBeWrittenIsToldAndTheGameEndsAsUsual) {
  struct Unwritable {
    Table table;
    std::vector<std::string> boxes;
  };
  const std::string refused = std::string("message: ") + MemorySettingsStore::kCannotWrite;
  // Moving the lower result down is the first write when the place is taken: no name is asked.
  for (const Unwritable& c : {Unwritable{{}, {kQuestion, kNamePrompt, refused}},
                              Unwritable{{"a}100"}, {kQuestion, refused}}}) {
    GameOver f(c.table, 500);
    // Locked only now, because the fixture had to write the table first.
    f.store.SetWritable(false);
    f.host.yesNoAnswers = {true};
    f.host.inputAnswers = {"Anna"};

    f.form.OfferHighScore();

    EXPECT_EQ(f.host.shown, c.boxes);
    EXPECT_EQ(f.StoredTable(), c.table);
    // Unlike a bad stored value, a refused write is reported in a box and does not leave the offer
    // as an exception, so the reset still takes place.
    EXPECT_EQ(f.form.DisplayScore, 0);
    EXPECT_EQ(f.form.Score, 0);
  }
}

TEST(TextAfterLast, GivesWhatFollowsTheLastSeparator) {
  struct Case {
    const char* text;
    const char* after;
  };
  // A text without the separator comes back whole, while one that ends in it gives an empty
  // string. Taking the last separator is what lets a name contain }: "a}b}70" still yields 70
  // points.
  for (const Case& c :
       {Case{"a}b}c", "c"}, Case{"abc}", ""}, Case{"Anna}1250", "1250"}, Case{"}", ""},
        Case{"", ""}, Case{"}}7", "7"}, Case{"no separator", "no separator"}}) {
    EXPECT_EQ(TextAfterLast(c.text, '}'), c.after) << c.text;
  }
}

}  // namespace
}  // namespace korvalo
