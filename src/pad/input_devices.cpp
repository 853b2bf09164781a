// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pad/input_devices.h"

#include <array>
#include <climits>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <system_error>
#include <vector>

namespace korvalo {

namespace {

struct CodeRange {
  int first;
  int last;
};

// The kernel's button codes of joysticks (BTN_TRIGGER 0x120 .. BTN_DEAD 0x12f), gamepads
// (BTN_SOUTH 0x130 .. BTN_THUMBR 0x13e) and the extra buttons many pads report their d-pad with
// (BTN_TRIGGER_HAPPY1 0x2c0 .. BTN_TRIGGER_HAPPY40 0x2e7). Mice, keyboards, touch pads and pens
// have none of them.
constexpr std::array<CodeRange, 2> kPadButtons{{{0x120, 0x13f}, {0x2c0, 0x2e7}}};

constexpr int kWordBits = static_cast<int>(sizeof(unsigned long) * CHAR_BIT);

bool Has(const std::vector<unsigned long>& wordsLowFirst, int code) {
  const auto word = static_cast<std::size_t>(code / kWordBits);
  return word < wordsLowFirst.size() && ((wordsLowFirst[word] >> (code % kWordBits)) & 1UL) != 0;
}

}  // namespace

bool KeysOfAPad(const std::string& capabilities) {
  std::istringstream in(capabilities);
  std::vector<unsigned long> words;
  std::string word;
  while (in >> word) {
    try {
      words.insert(words.begin(), std::stoul(word, nullptr, 16));
    } catch (const std::exception&) {
      return false;
    }
  }
  for (const CodeRange& range : kPadButtons) {
    for (int code = range.first; code <= range.last; ++code) {
      if (Has(words, code)) return true;
    }
  }
  return false;
}

bool AnyPadListed(const std::string& inputClass) {
  namespace fs = std::filesystem;
  std::error_code error;
  for (fs::directory_iterator it(inputClass, error), end; !error && it != end;
       it.increment(error)) {
    if (it->path().filename().string().rfind("event", 0) != 0) continue;
    std::ifstream keys(it->path() / "device" / "capabilities" / "key");
    std::string line;
    if (std::getline(keys, line) && KeysOfAPad(line)) return true;
  }
  return false;
}

}  // namespace korvalo
