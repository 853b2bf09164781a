#include <gtest/gtest.h>

#include <sstream>

#include "levels/key_script.h"
#include "platform/script_key_names.h"

namespace korvalo::kvl {
namespace {

KeyScript Parse(const std::string& text) {
  std::istringstream in(text);
  return ParseKeyScript(in);
}

TEST(KeyScript, ReadsKeysTicksAndLinesPastCommentsAndBlankLines) {
  const KeyScript script = Parse(
      "# lev3, by hand\n"
      "\n"
      "0 Right\n"
      "  12\tpageup   # up the stairs\n"
      "12 p\n"
      "95 F5\n"
      "96 7\n"
      "97 Other\n");
  const std::vector<std::tuple<std::int32_t, std::uint16_t, int>> expected{
      {0, VK_RIGHT, 3}, {12, VK_PRIOR, 4}, {12, VK_P, 5}, {95, VK_F5, 6}, {96, '7', 7}, {97, 0, 8}};
  ASSERT_EQ(script.keys.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    const auto& [tick, key, line] = expected[i];
    EXPECT_EQ(script.keys[i].tick, tick) << i;
    EXPECT_EQ(script.keys[i].key, key) << i;
    EXPECT_EQ(script.keys[i].line, line) << i;
  }
  EXPECT_EQ(script.LastTick(), 97);
  EXPECT_EQ(Parse("# nothing\n").LastTick(), 0);
}

TEST(KeyScript, BadLinesNameTheirLineAndWhatIsWrong) {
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
  };
  for (const auto& c : cases) {
    try {
      Parse(c.text);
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
    if (name == "Other" && code != 0) continue;  // no key the game can be sent
    ++named;
    const KeyScript script = Parse(KeyScriptLine(5, key) + "\n");
    ASSERT_EQ(script.keys.size(), 1u) << name;
    EXPECT_EQ(script.keys[0].key, key) << name;
  }
  EXPECT_GT(named, 36 + 8 + 24);  // letters, digits, the steps, the function keys, and more
  EXPECT_EQ(KeyScriptLine(40, VK_PRIOR), "40 PageUp");
  EXPECT_EQ(KeyScriptLine(95, VK_P), "95 P");
}

}  // namespace
}  // namespace korvalo::kvl
