// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <sstream>

#include "levels/key_script.h"
#include "platform/script_key_names.h"

namespace korvalo::levels {
namespace {

// Checks how key script text becomes keys and timer phases, and how the text written for a script
// reads back. Each test parses texts of its own and looks at ticks, key codes, line numbers
// counted from 1, or the error thrown. Parse goes through a stream, and the line-end test hands
// the text over as a string view instead. The tests share no state, so their order does not
// matter.
KeyScript Parse(const std::string& text) {
  std::istringstream in(text);
  return ParseKeyScript(in);
}

TEST(KeyScript, ReadsKeysTicksAndLinesPastCommentsAndBlankLines) {
  const KeyScript script = Parse(
      "# lev3, by hand\n"
      "\n"
      "phase Timer5 29630\n"
      "0 Right\n"
      "  12\tpageup   # up the stairs\n"
      "phase bi 370 # the pads\n"
      "12 p\n"
      "95 F5\n"
      "96 7\n"
      "97 Other\n");
  const std::vector<std::tuple<std::int32_t, std::uint16_t, int>> expected{
      {0, VK_RIGHT, 4}, {12, VK_PRIOR, 5}, {12, VK_P, 7},
      {95, VK_F5, 8},   {96, '7', 9},      {97, 0, 10}};
  ASSERT_EQ(script.keys.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    const auto& [tick, key, line] = expected[i];
    EXPECT_EQ(script.keys[i].tick, tick) << i;
    EXPECT_EQ(script.keys[i].key, key) << i;
    EXPECT_EQ(script.keys[i].line, line) << i;
  }
  ASSERT_EQ(script.phases.size(), 2u);
  EXPECT_EQ(script.phases[0].timer, "Timer5");
  EXPECT_EQ(script.phases[0].ms, 29630);
  EXPECT_EQ(script.phases[1].timer, "bi");
  EXPECT_EQ(script.phases[1].ms, 370);
  EXPECT_EQ(script.phases[1].line, 6);
  EXPECT_EQ(Parse(KeyScriptText(script)).phases.size(), 2u);
  EXPECT_EQ(script.LastTick(), 97);
  // Without a key there is no last tick to report, and the answer is 0.
  EXPECT_EQ(Parse("# nothing\n").LastTick(), 0);
}

TEST(KeyScript, ReadsWindowsLineEndsAndALastLineWithoutOne) {
  for (const std::string text :
       {"0 Right\r\nphase bi 370\r\n\r\n3 Up\r\n", "0 Right\nphase bi 370\n\n3 Up"}) {
    const KeyScript script = ParseKeyScript(std::string_view(text));
    ASSERT_EQ(script.keys.size(), 2u) << text;
    EXPECT_EQ(script.keys[1].key, VK_UP) << text;
    EXPECT_EQ(script.keys[1].line, 4) << text;
    ASSERT_EQ(script.phases.size(), 1u) << text;
    EXPECT_EQ(script.phases[0].ms, 370) << text;
  }
}

TEST(KeyScript, BadLinesNameTheirLineAndWhatIsWrong) {
  // Values just outside a range stand for the limits: phases 0 and 30001 around 1 to 30000, F0 and
  // F25 around the function keys. Ticks may repeat but not fall, so 30 after 40 is refused.
  const struct {
    std::string text;
    int line;
    std::string says;
  } cases[] = {
      {"1 Left\n2 Lft\n", 2, "unknown key 'Lft'"},
      {"3 Right\n\n# x\n4\n", 4, "expected a tick and a key"},
      {"5 Up Down\n", 1, "expected a tick and a key"},
      {"-1 Up\n", 1, "the tick '-1' is not a whole number"},
      {"1e3 Up\n", 1, "the tick '1e3' is not a whole number"},
      {"2000000 Up\n", 1, "from 0 to 1000000"},
      {"40 Up\n30 Down\n", 2, "tick 30 comes before tick 40 of line 1"},
      {"7 F25\n", 1, "unknown key 'F25'"},
      {"7 F0\n", 1, "unknown key 'F0'"},
      {"phase Timer1 50\n", 1, "no phase for the timer 'Timer1'"},
      {"phase bi\n", 1, "expected a timer and milliseconds"},
      {"phase bi 0\n", 1, "the phase '0' is not a whole number from 1 to 30000"},
      {"phase bi 30001\n", 1, "the phase '30001'"},
      {"phase bi 70\n1 Up\nphase bi 80\n", 3, "a second phase for bi (the first is on line 1)"},
  };
  for (const auto& c : cases) {
    try {
      Parse(c.text);
      // Reached only when Parse did not throw; the loop then goes on, so the remaining cases still
      // run.
      ADD_FAILURE() << "no error for: " << c.text;
    } catch (const KeyScriptError& e) {
      EXPECT_EQ(e.Line(), c.line) << c.text;
      EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
    }
  }
}

TEST(KeyScript, EveryNameTheRecorderWritesReadsBackAsItsKey) {
  int named = 0;
  for (int code = 0; code < 256; ++code) {
    const auto key = static_cast<std::uint16_t>(code);
    const std::string name = ScriptKeyNameOf(key);
    // Codes without a name all share "Other", which reads back as 0, so only code 0 survives the
    // round trip.
    if (name == "Other" && code != 0) continue;  // no key the game can be sent
    ++named;
    const KeyScript script = Parse(KeyScriptLine(5, key) + "\n");
    ASSERT_EQ(script.keys.size(), 1u) << name;
    EXPECT_EQ(script.keys[0].key, key) << name;
  }
  // At least 69 codes must have passed the loop, or skipping nearly everything would look like
  // success.
  EXPECT_GT(named, 36 + 8 + 24);  // letters, digits, the steps, the function keys, and more
  EXPECT_EQ(KeyScriptLine(40, VK_PRIOR), "40 PageUp");
  EXPECT_EQ(KeyScriptLine(95, VK_P), "95 P");
}

}  // namespace
}  // namespace korvalo::levels
