// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pad/input_devices.h"

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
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

bool IsSpace(char c) {
  return c == ' ' || c == '\n';
}

// The whole of a small file of the kernel's; empty when it cannot be read. Plain system calls:
// the look costs the game's memory no pages of the streams' code.
std::string ReadSmallFile(const std::string& path) {
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return {};
  std::array<char, 1024> buffer{};
  const ssize_t got = read(fd, buffer.data(), buffer.size());
  close(fd);
  return got > 0 ? std::string(buffer.data(), static_cast<std::size_t>(got)) : std::string();
}

}  // namespace

bool KeysOfAPad(const std::string& capabilities) {
  std::vector<unsigned long> words;
  const char* at = capabilities.c_str();
  for (;;) {
    while (IsSpace(*at)) ++at;
    if (*at == '\0') break;
    char* end = nullptr;
    errno = 0;
    const unsigned long word = std::strtoul(at, &end, 16);
    if (end == at || errno != 0 || (*end != '\0' && !IsSpace(*end))) return false;
    words.insert(words.begin(), word);
    at = end;
  }
  for (const CodeRange& range : kPadButtons) {
    for (int code = range.first; code <= range.last; ++code) {
      if (Has(words, code)) return true;
    }
  }
  return false;
}

bool AnyPadListed(const std::string& inputClass) {
  DIR* list = opendir(inputClass.c_str());
  if (list == nullptr) return false;
  bool found = false;
  while (const dirent* entry = readdir(list)) {
    if (std::strncmp(entry->d_name, "event", 5) != 0) continue;
    const std::string keys = inputClass + '/' + entry->d_name + "/device/capabilities/key";
    if (KeysOfAPad(ReadSmallFile(keys))) {
      found = true;
      break;
    }
  }
  closedir(list);
  return found;
}

}  // namespace korvalo
