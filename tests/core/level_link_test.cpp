// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A level travels as the code in a link: every level comes back line for line, the file saved
// from a link gives the same link again, and a damaged, cut, foreign or oversized code is refused
// rather than played.
#include "game/level_link.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>
#include <variant>
#include <vector>

#include "game/level_file.h"

namespace korvalo {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> LinesOf(const fs::path& file) {
  return ReadLevelFile(file.string()).value_or(std::vector<std::string>{});
}

std::string Shipped(int n) { return std::string(KORVALO_GAME_DATA_DIR) + "/lev" + std::to_string(n) + ".kvl"; }

// Levels as an author or a broken disk leaves them: numbers of every size and sign, text where a
// number belongs, empty and over-long lines, fewer lines than a level has.
std::vector<std::vector<std::string>> GeneratedLevels() {
  std::mt19937 random(20261218);
  std::vector<std::vector<std::string>> levels;
  for (int n = 0; n < 300; ++n) {
    std::string text;
    const int count = std::uniform_int_distribution<int>(0, 200)(random);
    for (int line = 0; line < count; ++line) {
      switch (std::uniform_int_distribution<int>(0, 9)(random)) {
        case 0: text += std::to_string(std::uniform_int_distribution<int>(-99999, 99999)(random)); break;
        case 1: text += "00" + std::to_string(line); break;
        case 2: text += ""; break;
        case 3: text += std::string(300, 'x'); break;
        case 4: text += "KRO"; break;
        case 5: text += " 12 \xC3\xA4"; break;
        default: text += std::to_string(std::uniform_int_distribution<int>(0, 1100)(random));
      }
      text += line % 3 == 0 ? "\r\n" : line % 3 == 1 ? "\n" : "\r";
    }
    levels.push_back(SplitLevelText(text));
  }
  return levels;
}

void ExpectRoundTrip(const std::vector<std::string>& lines, const std::string& what) {
  const std::string code = LevelCode(lines);
  const auto decoded = DecodeLevelLink(code);
  ASSERT_TRUE(std::holds_alternative<std::vector<std::string>>(decoded)) << what << ": " << code;
  EXPECT_EQ(std::get<std::vector<std::string>>(decoded), lines) << what;
  // The file saved from the link reads back as the same lines, and so gives the same link.
  EXPECT_EQ(LevelCode(SplitLevelText(LevelFileText(lines))), code) << what;
}

TEST(LevelLink, EveryLevelComesBackLineForLine) {
  for (int n = 1; n <= 10; ++n) ExpectRoundTrip(LinesOf(Shipped(n)), Shipped(n));
  for (const char* corpus : {"load_level", "kvl_check", "level_document"}) {
    for (const auto& entry : fs::directory_iterator(fs::path(KORVALO_FUZZ_CORPUS_DIR) / corpus))
      ExpectRoundTrip(LinesOf(entry.path()), entry.path().string());
  }
  int n = 0;
  for (const auto& lines : GeneratedLevels()) ExpectRoundTrip(lines, "generated " + std::to_string(n++));
}

TEST(LevelLink, TheShippedLevelsFitAChatMessage) {
  for (int n = 1; n <= 10; ++n) {
    const std::string link = LevelLink("https://example.org/korvalo2/", LevelCode(LinesOf(Shipped(n))));
    EXPECT_LE(link.size(), 400u) << link;
  }
}

TEST(LevelLink, FindsTheCodeInWhateverHoldsIt) {
  const std::vector<std::string> lines = LinesOf(Shipped(3));
  const std::string code = LevelCode(lines);
  for (const std::string& text : {
           code,
           "https://example.org/korvalo2/index.html#level=" + code,
           "  https://example.org/korvalo2/#level=" + code + "\r\n",
           "editor.html#level=" + code,
       }) {
    const auto decoded = DecodeLevelLink(text);
    ASSERT_TRUE(std::holds_alternative<std::vector<std::string>>(decoded)) << text;
    EXPECT_EQ(std::get<std::vector<std::string>>(decoded), lines);
    EXPECT_TRUE(LooksLikeLevelLink(text)) << text;
  }
  // Files, and the numbers kvl's options take.
  for (const char* file : {"lev3.kvl", "data/lev3.kvl", "/tmp/1.x/lev.kvl", "Korvalo.ini", "",
                           "1.5", "0.25", "2.0000001", "1.kvl"})
    EXPECT_FALSE(LooksLikeLevelLink(file)) << file;
}

LevelLinkFault FaultOf(const std::string& text) {
  const auto decoded = DecodeLevelLink(text);
  return std::holds_alternative<LevelLinkFault>(decoded) ? std::get<LevelLinkFault>(decoded)
                                                          : static_cast<LevelLinkFault>(-1);
}

TEST(LevelLink, RefusesWhatNoGameMade) {
  const std::string code = LevelCode(LinesOf(Shipped(10)));
  struct Case {
    std::string what, text;
    LevelLinkFault fault;
  };
  const std::vector<Case> cases = {
      {"empty", "", LevelLinkFault::NotALink},
      {"spaces", " \n ", LevelLinkFault::NotALink},
      {"a word", "hallo", LevelLinkFault::NotALink},
      {"a link without its code", "https://example.org/#level=", LevelLinkFault::NotALink},
      {"a letter not of the code", code.substr(0, 20) + "!" + code.substr(21), LevelLinkFault::NotALink},
      {"cut by one", code.substr(0, code.size() - 1), LevelLinkFault::Damaged},
      {"cut in half", code.substr(0, code.size() / 2), LevelLinkFault::Damaged},
      {"only its version", "1.", LevelLinkFault::NotALink},
      {"shorter than any code", "1.AAAAAA", LevelLinkFault::NotALink},
      {"one more letter", code + "A", LevelLinkFault::Damaged},
      {"twice", code + code.substr(2), LevelLinkFault::Damaged},
      {"a later version", "2" + code.substr(1), LevelLinkFault::NewerVersion},
      {"huge", "1." + std::string(kLevelCodeMaxLength, 'A'), LevelLinkFault::TooLong},
  };
  for (const Case& c : cases) EXPECT_EQ(FaultOf(c.text), c.fault) << c.what;

  // Any one letter changed, anywhere: the check sum catches it.
  for (std::size_t at = 2; at < code.size(); ++at) {
    std::string altered = code;
    altered[at] = altered[at] == 'A' ? 'B' : 'A';
    EXPECT_EQ(FaultOf(altered), LevelLinkFault::Damaged) << "letter " << at;
  }
  // Random codes of every length.
  std::mt19937 random(7);
  const std::string letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
  for (int n = 0; n < 2000; ++n) {
    std::string text = "1.";
    const int length = std::uniform_int_distribution<int>(7, 400)(random);
    for (int k = 0; k < length; ++k)
      text += letters[std::uniform_int_distribution<std::size_t>(0, letters.size() - 1)(random)];
    EXPECT_EQ(FaultOf(text), LevelLinkFault::Damaged) << text;
  }
}

}  // namespace
}  // namespace korvalo
