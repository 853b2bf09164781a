// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "dialogs/high_score_ini.h"

#include <gtest/gtest.h>

#include "dialogs/settings_store.h"

namespace korvalo {
namespace {

// Checks the text format that holds the high scores: how values are escaped and read back, how key
// paths map to sections, and how a key is found or set without disturbing other lines. A value
// comes back as an IniValue, a flag for text and the text itself, so a value of another type stays
// distinct from an empty text. The tests run over tables of cases, and those for setting a key use
// Find to confirm that the edited text reads as intended.
const IniValue kOtherType{false, {}};
IniValue Text(const std::string& s) {
  return {true, s};
}

TEST(HighScoreIni, ReadsValuesAsTheSettingsLibraryWritesThem) {
  struct Case {
    const char* raw;
    IniValue value;
  };
  // Blanks around a bare value are cut, while those inside quotes stay. A bare comma makes the
  // value a list and so no text. A doubled @ at the start stands for a plain one; a single @ marks
  // another type only if the form fits, so @Rect with four numbers is one, but with two it remains
  // text.
  const Case cases[] = {
      {"Anna}1250", Text("Anna}1250")},
      {"\"a, b}9\"", Text("a, b}9")},
      {"\"\\\"Zitat\\\"; x=y}8\"", Text("\"Zitat\"; x=y}8")},
      {"back\\\\slash}7", Text("back\\slash}7")},
      {"tab\\there\\x41\\x42}6", Text("tab\there"
                                      "AB}6")},
      {"\\0\\x31}5", Text(std::string("\0"
                                      "1}5",
                                      4))},
      {"\"  Leerzeichen  }4\"", Text("  Leerzeichen  }4")},
      {"  blanks around   ", Text("blanks around")},
      {"J\xC3\xB6rg}3", Text("J\xC3\xB6rg}3")},
      {"@@ByteArray(x)}2", Text("@ByteArray(x)}2")},
      {"@Rect(1 2)", Text("@Rect(1 2)")},
      {"@ByteArray(Bob}800)", kOtherType},
      {"@Variant(\\0\\0\\0\\x2\\0\\0\\0\\x5)", kOtherType},
      {"@Invalid()", kOtherType},
      {"@Rect(1 2 3 4)", kOtherType},
      {"a, b}70", kOtherType},
  };
  for (const Case& c : cases) EXPECT_EQ(IniUnescaped(c.raw), c.value) << c.raw;
}

TEST(HighScoreIni, WritesTextsThatReadBackUnchanged) {
  // Some literals are split because \x01 would take the f after it as a further hex digit, and \0
  // with a 1 behind it would become one octal escape. The length 2 keeps the null byte, at which a
  // plain C string would end.
  const std::string texts[] = {"Anna}1250",
                               "a, b}9",
                               "\"Zitat\"; x=y}8",
                               "back\\slash}7",
                               "  Leerzeichen  }4",
                               "}3",
                               "@ByteArray(x)}2",
                               "@@}1",
                               "tab\there\x01"
                               "f\x7f}0",
                               "",
                               std::string("\0"
                                           "1",
                                           2),
                               "J\xC3\xB6rg Gro\xC3\x9Fmann}10"};
  for (const std::string& text : texts) {
    EXPECT_EQ(IniUnescaped(IniEscaped(text)), Text(text)) << IniEscaped(text);
  }
  // The round trip would also pass with needless escaping, so these fix the written form: plain
  // text stays as it is, a comma brings quotes, and a leading @ is doubled.
  EXPECT_EQ(IniEscaped("Anna}1250"), "Anna}1250");
  EXPECT_EQ(IniEscaped("a, b"), "\"a, b\"");
  EXPECT_EQ(IniEscaped("@x"), "@@x");
}

TEST(HighScoreIni, FindsAKeyInItsSection) {
  // Keys in [General] are found without a prefix. Both [2.0] sections count as one, so the later
  // High\1 wins over the first. A slash or a backslash may separate the parts of a key, a quoted
  // value may run over a line break, and a semicolon outside quotes ends the value.
  const HighScoreIni ini(
      "\xEF\xBB\xBF; the game's settings\r\n"
      "[General]\r\nHigh\\1=not the table\r\n"
      "[2.0]\r\nZugangscode=geheim ; a comment\r\nHigh\\1=first\r\n"
      "High/2=\"over\r\ntwo lines\"\r\n"
      "[3.0]\r\nHigh\\3=elsewhere\r\n"
      "[2.0]\r\nHigh\\1=Anna}1250\r\n");
  EXPECT_EQ(ini.Find("2.0/High/1"), Text("Anna}1250")) << "the last of two";
  EXPECT_EQ(ini.Find("2.0/High/2"), Text("over\r\ntwo lines"));
  EXPECT_EQ(ini.Find("2.0/Zugangscode"), Text("geheim"));
  EXPECT_EQ(ini.Find("High/1"), Text("not the table"));
  EXPECT_EQ(ini.Find("2.0/High/3"), std::nullopt);
  EXPECT_EQ(ini.Find("3.0/High/3"), Text("elsewhere"));
}

// The registry key of the table and the window's size become groups of the file that the
// organisation and application name; both hosts put their values at these keys.
TEST(HighScoreIni, AKeyPathBecomesAGroupOfTheFile) {
  struct Case {
    const char* path;
    const char* group;
  };
  // A path below the game's own registry root loses that root, compared without regard to letter
  // case. Another path keeps all its parts, and only its backslashes turn into slashes.
  const Case cases[] = {
      {"\\Software\\Hollwick\\Korvalo\\2.0\\High", "2.0/High"},
      {"\\software\\HOLLWICK\\korvalo\\2.0\\Ansicht", "2.0/Ansicht"},
      {"\\Software\\Andere\\2.0", "/Software/Andere/2.0"},
      {"2.0\\High", "2.0/High"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IniGroupOf(c.path), c.group) << c.path;
  }
  EXPECT_EQ(IniKeyOf(IniGroupOf(kHighScoreKey), "10"), "2.0/High/10");
  // Without a group the key stands alone, with no slash in front.
  EXPECT_EQ(IniKeyOf("", "1"), "1");
  HighScoreIni ini;
  ini.Set(IniKeyOf(IniGroupOf(kHighScoreKey), "1"), "Anna}5");
  // The full key 2.0/High/1 is divided at its first slash: 2.0 names the section, and the rest
  // becomes the key High\1.
  EXPECT_EQ(ini.Text(), "[2.0]\nHigh\\1=Anna}5\n");
}

TEST(HighScoreIni, SetsAKeyWhereItStandsOrAtTheEndOfItsSection) {
  struct Case {
    const char* what;
    const char* before;
    const char* key;
    const char* value;
    const char* after;
  };
  // A key is replaced where it is found, even under another split of its path, and a comment
  // behind the old value goes with it. Only a key that is found nowhere adds a line, and the other
  // lines keep their order.
  const Case cases[] = {
      {"an empty file", "", "2.0/High/1", "Anna}1250", "[2.0]\nHigh\\1=Anna}1250\n"},
      {"a key that exists is replaced in place",
       "; mine\n[2.0]\nHigh\\1=old ; note\nHigh\\2=Bob}800\n[x]\ny=1\n", "2.0/High/1", "a, b}9",
       "; mine\n[2.0]\nHigh\\1=\"a, b}9\"\nHigh\\2=Bob}800\n[x]\ny=1\n"},
      {"a new key goes after the last line of its section",
       "[2.0]\nZugangscode=geheim\n\n[x]\ny=1\n", "2.0/High/1", "Anna}1250",
       "[2.0]\nZugangscode=geheim\nHigh\\1=Anna}1250\n\n[x]\ny=1\n"},
      {"a new section goes at the end after a blank line", "[x]\ny=1", "2.0/High/1", "Anna}1250",
       "[x]\ny=1\n\n[2.0]\nHigh\\1=Anna}1250\n"},
      {"the file's line ends are kept", "[2.0]\r\nHigh\\1=a}1\r\n", "2.0/High/2", "b}2",
       "[2.0]\r\nHigh\\1=a}1\r\nHigh\\2=b}2\r\n"},
      {"a key kept as a whole path in [General] is replaced there", "2.0/High/3=old\n[x]\ny=1\n",
       "2.0/High/3", "n", "2.0\\High\\3=n\n[x]\ny=1\n"},
      {"a key in a section named by part of its path is replaced there", "[2.0\\High]\n3=old\n",
       "2.0/High/3", "n", "[2.0\\High]\n3=n\n"},
      {"a quote left open at the end is closed first", "[2.0]\nHigh\\1=\"open", "2.0/High/2", "b}2",
       "[2.0]\nHigh\\1=\"open\"\nHigh\\2=b}2\n"},
      {"a backslash at the very end is dropped first", "[2.0]\nHigh\\1=a\\", "2.0/High/2", "b}2",
       "[2.0]\nHigh\\1=a\nHigh\\2=b}2\n"},
  };
  for (const Case& c : cases) {
    HighScoreIni ini(c.before);
    ini.Set(c.key, c.value);
    EXPECT_EQ(ini.Text(), c.after) << c.what;
    // The text alone would not show that the new line also reads as the value that was set.
    EXPECT_EQ(ini.Find(c.key), Text(c.value)) << c.what;
  }
}

// A last line that ends in a backslash, or in a backslash and a lone line break, continues into
// whatever follows it: the line the editor adds must not become part of its value, and closing
// that line must not change how it reads.
TEST(HighScoreIni, SettingOneKeyNeverChangesHowAnotherReads) {
  struct Case {
    const char* before;
    const char* key;
    const char* other;  // a key that must read the same afterwards
  };
  const Case cases[] = {
      {"[2.0]\nHigh\\1=A.0\\\r", "2.0/High/3", "2.0/High/1"},
      {"[2.0]\r\nHigh\\1=A.0\\\r", "2.0/High/3", "2.0/High/1"},
      {"[2.0]\nHigh\\1=A.0\\\n", "2.0/High/3", "2.0/High/1"},
      {"[2.0]\nHigh\\1=A.0\\\r\n", "2.0/High/3", "2.0/High/1"},
      {"[2.0]\nHigh\\1=A.0\\\r", "3.0/High/1", "2.0/High/1"},
      {"[x]\ny=1\n\n[2.0]\nHigh\\2=\"a\\\r", "x/z", "2.0/High/2"},
      {"[2.0]\nHigh\\1=A.0\n[x]\ny=1\\\r", "2.0/High/3", "x/y"},
      // Blanks before a backslash at the very end are cut off the value; after an escape they
      // would stay.
      {"[2.0]\nHigh\\1=a   \\", "2.0/High/3", "2.0/High/1"},
      {"[2.0]\nHigh\\1=\"a   \\", "2.0/High/3", "2.0/High/1"},
      {"[2.0]\nHigh\\1=a\\x41   \\", "2.0/High/3", "2.0/High/1"},
  };
  for (const Case& c : cases) {
    HighScoreIni ini(c.before);
    // What the other key gives before the change is the yardstick, whatever that is. It must
    // exist, since a key absent both before and after would pass the comparison for nothing.
    const std::optional<IniValue> before = ini.Find(c.other);
    ASSERT_TRUE(before.has_value()) << c.before;
    ini.Set(c.key, "Bob}800");
    // The text is parsed afresh, so the check rests on what a later reader of the file would get
    // and not on the state of the edited object.
    const HighScoreIni reread(ini.Text());
    EXPECT_EQ(reread.Find(c.key), Text("Bob}800")) << c.before;
    EXPECT_EQ(reread.Find(c.other), before) << c.before;
  }
}

}  // namespace
}  // namespace korvalo
