#include "platform/str_to_int.h"

#include <gtest/gtest.h>

namespace korvalo {
namespace {

struct Valid {
  const char* text;
  std::int32_t value;
};

TEST(StrToInt, AcceptsBlanksSignAndDigitsWithinRange) {
  for (const Valid& c : {Valid{"0", 0}, Valid{"17", 17}, Valid{"   42", 42}, Valid{"-7", -7},
                         Valid{"+8", 8}, Valid{"  -0012", -12}, Valid{"2147483647", 2147483647},
                         Valid{"-2147483648", INT32_MIN}}) {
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
      EXPECT_EQ(std::string(e.what()), "'" + std::string(text) + "' is not a valid integer value");
    }
  }
}

}  // namespace
}  // namespace korvalo
