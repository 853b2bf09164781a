// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/str_to_int.h"

#include <gtest/gtest.h>

namespace korvalo {
namespace {

struct Valid {
  const char* text;
  std::int32_t value;
};

TEST(StrToInt, AcceptsBlanksSignAndDigitsWithinRange) {
  for (const Valid& c :
       {Valid{"0", 0}, Valid{"17", 17}, Valid{"   42", 42}, Valid{"-7", -7}, Valid{"+8", 8},
        Valid{"  -0012", -12}, Valid{"2147483647", 2147483647}, Valid{"-2147483648", INT32_MIN}}) {
    EXPECT_EQ(StrToInt(c.text), c.value) << c.text;
    EXPECT_EQ(TryStrToInt(c.text), c.value) << c.text;
  }
}

TEST(StrToInt, RejectsEverythingElseNamingTheText) {
  for (const char* text : {"", " ", "-", "+", "abc", "12 ", "1 2", "\t5", "5\r", "0x10", "1e3",
                           "--1", "2147483648", "-2147483649", "99999999999999999999", "Memo1"}) {
    EXPECT_EQ(TryStrToInt(text), std::nullopt) << text;
    try {
      StrToInt(text);
      ADD_FAILURE() << "accepted '" << text << "'";
    } catch (const EConvertError& e) {
      EXPECT_EQ(std::string(e.what()),
                "'" + std::string(text) + "' ist kein gültiger Integerwert.");
    }
  }
}

// The offending text comes from a level file or a stored table, saved in UTF-8 or in the game's
// Windows-1252; the message is UTF-8 either way and names the text as the player wrote it.
TEST(StrToInt, NamesTheTextInUtf8WhateverCodePageItCameIn) {
  struct Case {
    std::string bytes;
    std::string shown;
  };
  for (const Case& c : {
           Case{"Gr\xF6\xDF\x65", "Größe"},  // Windows-1252
           Case{"Größe", "Größe"},           // UTF-8 stays as it is
           Case{"\x80 5\x9F", "€ 5Ÿ"},       // the code page's own 0x80 .. 0x9F
           Case{"\x81\x8D\x8F\x90\x9D", "\u0081\u008D\u008F\u0090\u009D"},  // unassigned
           Case{"\xE4\xF6\xFC\xC4\xD6\xDC\xA0\xFF", "äöüÄÖÜ\u00A0ÿ"},
           Case{"\xC3\xA4\xFC", "Ã¤ü"},       // valid UTF-8 until its last byte: all Windows-1252
           Case{"\xC0\xAF", "À¯"},            // an overlong "/" is no UTF-8
           Case{"\xED\xA0\x80", "í\u00A0€"},  // nor is a surrogate
           Case{"\xF4\x90\x80\x80", "ô\u0090€€"},   // nor a code point past U+10FFFF
           Case{"\xF0\x9F\x99\x82", "\U0001F642"},  // a four-byte character is
           Case{"\xE2\x82", "â‚"},                  // a sequence cut short is not
       }) {
    try {
      StrToInt(c.bytes);
      ADD_FAILURE() << "accepted " << c.shown;
    } catch (const EConvertError& e) {
      EXPECT_EQ(std::string(e.what()), "'" + c.shown + "' ist kein gültiger Integerwert.")
          << c.shown;
    }
  }
}

}  // namespace
}  // namespace korvalo
