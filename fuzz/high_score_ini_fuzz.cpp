// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The INI reader and editor of the high-score table over any file: reading never fails, and a
// value set in it reads back as written while the other places keep theirs.
#include <cstdlib>
#include <string>
#include <string_view>

#include "dialogs/high_score_ini.h"

namespace {

std::string PlaceKey(int place) {
  return "2.0/High/" + std::to_string(place);
}

bool IsUtf8(std::string_view s) {
  for (std::size_t i = 0; i < s.size();) {
    const auto c = static_cast<unsigned char>(s[i]);
    const std::size_t length = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : 0;
    if (length == 0 || i + length > s.size()) return false;  // 4-byte forms left out on purpose
    for (std::size_t k = 1; k < length; ++k)
      if ((static_cast<unsigned char>(s[i + k]) >> 6) != 0x2) return false;
    i += length;
  }
  return true;
}

}  // namespace

// The input: one byte choosing the place, the INI file, a zero byte, the text to set.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const int place = 1 + data[0] % 10;
  const std::string_view rest(reinterpret_cast<const char*>(data) + 1, size - 1);
  const std::size_t split = rest.find('\0');
  const std::string file(rest.substr(0, split));
  const std::string text(split == std::string_view::npos ? std::string_view()
                                                         : rest.substr(split + 1));

  korvalo::HighScoreIni ini(file);
  std::optional<korvalo::IniValue> before[11];
  for (int n = 1; n <= 10; ++n) before[n] = ini.Find(PlaceKey(n));

  ini.Set(PlaceKey(place), text);
  const korvalo::HighScoreIni reread(ini.Text());
  if (IsUtf8(text) && text.find('\0') == std::string::npos) {
    const std::optional<korvalo::IniValue> written = reread.Find(PlaceKey(place));
    if (!written || !written->isText || written->text != text) std::abort();
  }
  for (int n = 1; n <= 10; ++n) {
    if (n != place && reread.Find(PlaceKey(n)) != before[n]) std::abort();
  }
  korvalo::IniUnescaped(text);
  return 0;
}
