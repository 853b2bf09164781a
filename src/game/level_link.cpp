// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/level_link.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>

#include "game/level_file.h"

namespace korvalo {

namespace {

// Packs a level's lines into a bit stream and writes it as link text, and reads such text back.
// LevelCode picks the shortest form for each line, puts the bits through BitWriter, appends a
// check sum and hands the bytes to Base64Url. DecodeLevelLink goes the other way through CodeOf,
// FromBase64Url and ReadPayload, then encodes the result again and compares. Both directions keep
// a RecentLines list that must see the same lines in the same order, or the indexes in the stream
// would name different lines.
constexpr std::string_view kVersion = "1.";
constexpr std::string_view kFragment = "#level=";

// A level's lines repeat a few values over and over (hidden walls, sizes, zeros): a line like
// one of the last few different ones costs three bits; any other number of the playfield twelve.
constexpr std::size_t kRecent = 4;
// These widths are part of the format: with one of them changed, codes already handed out under
// the same version no longer decode. Two bits are just enough for the four indexes of kRecent.
constexpr int kRecentBits = 2;
constexpr int kNumberBits = 10;
constexpr int kLengthBits = 9;
constexpr int kCountBits = 8;
constexpr int kCheckBytes = 4;
// Put silently drops bits above the width it is given, so the largest count and length must fit:
// 190 is below 256, and 256 + 3 = 259 is below 512.
static_assert(kLevelFileMaxLines < (1u << kCountBits));
static_assert(kLevelFileMaxLineBytes + 3 < (1u << kLengthBits));  // a cut line ends in "…"

constexpr std::string_view kAlphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";

// The common reflected CRC-32, one table step per byte. The table is built on the first call and
// kept.
std::uint32_t Crc32(std::string_view bytes) {
  static const auto table = [] {
    std::array<std::uint32_t, 256> t{};
    for (std::uint32_t n = 0; n < 256; ++n) {
      std::uint32_t c = n;
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[n] = c;
    }
    return t;
  }();
  std::uint32_t crc = 0xFFFFFFFFu;
  for (unsigned char b : bytes) crc = table[(crc ^ b) & 0xFF] ^ (crc >> 8);
  return crc ^ 0xFFFFFFFFu;
}

// Packs values with the highest bit first. Put(0b10, 2) and then Put(5, 10) on an empty writer
// give the bytes 0x80 0x50.
class BitWriter {
 public:
  void Put(std::uint32_t value, int bits) {
    for (int k = bits - 1; k >= 0; --k) {
      // A new byte starts as zero, so the unused bits at the end are zero and the same lines give
      // the same bytes.
      if (used_ == 0) bytes_.push_back('\0');
      if ((value >> k) & 1) bytes_.back() = static_cast<char>(bytes_.back() | (0x80 >> used_));
      used_ = (used_ + 1) % 8;
    }
  }
  std::string Take() { return std::move(bytes_); }

 private:
  std::string bytes_;
  int used_ = 0;  // bits of the last byte in use
};

// Reads what BitWriter packed, in the same bit order. It holds only a view, so the bytes must
// outlive it.
class BitReader {
 public:
  explicit BitReader(std::string_view bytes) : bytes_(bytes) {}
  // Nothing when the bytes run out.
  std::optional<std::uint32_t> Get(int bits) {
    // Checked before anything is consumed, so at_ never passes the end and the subtraction cannot
    // wrap.
    if (bits > static_cast<int>(8 * bytes_.size() - at_)) return std::nullopt;
    std::uint32_t value = 0;
    for (int k = 0; k < bits; ++k, ++at_) {
      const auto byte = static_cast<unsigned char>(bytes_[at_ / 8]);
      value = (value << 1) | ((byte >> (7 - at_ % 8)) & 1);
    }
    return value;
  }

 private:
  std::string_view bytes_;
  std::size_t at_ = 0;
};

// A number as the encoder writes it short: digits only, no sign, no leading zero, below 1024.
std::optional<std::uint32_t> ShortNumber(const std::string& line) {
  // The decoder restores the line with std::to_string, so only text that comes back unchanged may
  // pass: "7" does, "007" goes out as bytes. Four characters at most also keep the sum from
  // overflowing.
  if (line.empty() || line.size() > 4 || (line.size() > 1 && line[0] == '0')) return std::nullopt;
  std::uint32_t value = 0;
  for (char c : line) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + static_cast<std::uint32_t>(c - '0');
  }
  if (value >= (1u << kNumberBits)) return std::nullopt;
  return value;
}

// The last few different lines, the latest first.
class RecentLines {
 public:
  std::optional<std::size_t> Find(const std::string& line) const {
    const auto it = std::find(lines_.begin(), lines_.end(), line);
    if (it == lines_.end()) return std::nullopt;
    return static_cast<std::size_t>(it - lines_.begin());
  }
  // Null for an index not filled yet, as when the very first line claims to be a repeat. The
  // pointer holds only until the next Saw.
  const std::string* At(std::size_t index) const {
    return index < lines_.size() ? &lines_[index] : nullptr;
  }
  void Saw(const std::string& line) {
    // Moving a known line to the front instead of adding it twice keeps the entries different:
    // after A, B, A the list is A, B. The argument must not refer into lines_, since erasing would
    // change it.
    if (auto at = Find(line)) lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(*at));
    lines_.insert(lines_.begin(), line);
    if (lines_.size() > kRecent) lines_.pop_back();
  }

 private:
  std::vector<std::string> lines_;
};

std::string Base64Url(std::string_view bytes) {
  std::string text;
  std::uint32_t buffer = 0;
  int bits = 0;
  for (unsigned char b : bytes) {
    buffer = (buffer << 8) | b;
    bits += 8;
    while (bits >= 6) {
      bits -= 6;
      text += kAlphabet[(buffer >> bits) & 63];
    }
  }
  // Left-over bits are filled up with zeros and no "=" follows: the single byte 0xFF becomes "_w".
  if (bits > 0) text += kAlphabet[(buffer << (6 - bits)) & 63];
  return text;
}

std::optional<std::string> FromBase64Url(std::string_view text) {
  std::string bytes;
  std::uint32_t buffer = 0;
  int bits = 0;
  for (char c : text) {
    const auto digit = kAlphabet.find(c);
    if (digit == std::string_view::npos) return std::nullopt;
    buffer = (buffer << 6) | static_cast<std::uint32_t>(digit);
    bits += 6;
    if (bits >= 8) {
      bits -= 8;
      bytes += static_cast<char>((buffer >> bits) & 0xFF);
    }
  }
  // Fewer than eight left-over bits are dropped unchecked, so "_x" gives the same byte as "_w".
  // DecodeLevelLink tells them apart by encoding again.
  return bytes;
}

std::string_view Trimmed(std::string_view text) {
  constexpr std::string_view kSpace = " \t\r\n";
  const auto first = text.find_first_not_of(kSpace);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

// The code in a link, or the text itself where it holds no link.
std::string_view CodeOf(std::string_view text) {
  text = Trimmed(text);
  const auto at = text.find(kFragment);
  return at == std::string_view::npos ? text : text.substr(at + kFragment.size());
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// A version, a dot and base64url letters. The shortest code (no lines, its check sum) has seven
// letters, and some letter of it is no digit: so "0.25" and "1.5" stay numbers.
bool IsVersionedCode(std::string_view code) {
  // Any digits pass as the version, so that a code of another format gets as far as the
  // NewerVersion answer.
  const auto dot = code.find('.');
  if (dot == 0 || dot == std::string_view::npos) return false;
  const std::string_view version = code.substr(0, dot), letters = code.substr(dot + 1);
  return std::all_of(version.begin(), version.end(), IsDigit) && letters.size() >= 7 &&
         std::all_of(letters.begin(), letters.end(),
                     [](char c) { return kAlphabet.find(c) != std::string_view::npos; }) &&
         !std::all_of(letters.begin(), letters.end(), IsDigit);
}

// Mirrors LevelCode's prefixes: 0 and an index for a recent line, 10 and a number, 11 with a
// length and raw bytes. Bits left after the last line are not looked at here.
std::optional<std::vector<std::string>> ReadPayload(std::string_view payload) {
  BitReader in(payload);
  const auto count = in.Get(kCountBits);
  if (!count || *count > kLevelFileMaxLines) return std::nullopt;
  std::vector<std::string> lines;
  RecentLines recent;
  for (std::uint32_t n = 0; n < *count; ++n) {
    const auto kind = in.Get(1);
    if (!kind) return std::nullopt;
    std::string line;
    if (*kind == 0) {
      const auto index = in.Get(kRecentBits);
      const std::string* seen = index ? recent.At(*index) : nullptr;
      if (seen == nullptr) return std::nullopt;
      line = *seen;
    } else {
      const auto number = in.Get(1);
      if (!number) return std::nullopt;
      if (*number == 0) {
        const auto value = in.Get(kNumberBits);
        if (!value) return std::nullopt;
        line = std::to_string(*value);
      } else {
        const auto length = in.Get(kLengthBits);
        if (!length) return std::nullopt;
        for (std::uint32_t k = 0; k < *length; ++k) {
          const auto byte = in.Get(8);
          if (!byte) return std::nullopt;
          line += static_cast<char>(*byte);
        }
      }
    }
    recent.Saw(line);
    lines.push_back(std::move(line));
  }
  return lines;
}

}  // namespace

std::string LevelCode(const std::vector<std::string>& lines) {
  BitWriter out;
  const std::size_t count = std::min(lines.size(), kLevelFileMaxLines);
  out.Put(static_cast<std::uint32_t>(count), kCountBits);
  RecentLines recent;
  for (std::size_t n = 0; n < count; ++n) {
    const std::string& line = lines[n];
    // The recent list is asked first, so a repeated number costs three bits, not twelve. The lines
    // "0", "0" take 8 + 12 + 3 = 23 bits, so three bytes; with the check sum that is seven bytes,
    // or ten letters after "1.".
    if (const auto index = recent.Find(line)) {
      out.Put(0, 1);
      out.Put(static_cast<std::uint32_t>(*index), kRecentBits);
    } else if (const auto value = ShortNumber(line)) {
      out.Put(0b10, 2);
      out.Put(*value, kNumberBits);
    } else {
      const std::size_t length = std::min<std::size_t>(line.size(), (1u << kLengthBits) - 1);
      out.Put(0b11, 2);
      out.Put(static_cast<std::uint32_t>(length), kLengthBits);
      for (std::size_t k = 0; k < length; ++k) out.Put(static_cast<unsigned char>(line[k]), 8);
    }
    recent.Saw(line);
  }
  std::string bytes = out.Take();
  // The version is summed too, though it stands outside the encoded bytes. The sum follows with
  // its highest byte first, as DecodeLevelLink reads it.
  const std::uint32_t check = Crc32(std::string(kVersion) + bytes);
  for (int k = kCheckBytes - 1; k >= 0; --k) bytes += static_cast<char>((check >> (8 * k)) & 0xFF);
  return std::string(kVersion) + Base64Url(bytes);
}

std::variant<std::vector<std::string>, LevelLinkFault> DecodeLevelLink(std::string_view text) {
  // The extra 4096 leaves room for the page address and white space around the code; the code
  // alone is measured again below.
  if (text.size() > kLevelCodeMaxLength + 4096) return LevelLinkFault::TooLong;
  const std::string_view code = CodeOf(text);
  if (code.size() > kLevelCodeMaxLength) return LevelLinkFault::TooLong;
  if (!IsVersionedCode(code)) return LevelLinkFault::NotALink;
  // The dot is part of the comparison, so "10." is not taken for "1.".
  if (code.substr(0, kVersion.size()) != kVersion) return LevelLinkFault::NewerVersion;

  const auto bytes = FromBase64Url(code.substr(kVersion.size()));
  if (!bytes || bytes->size() < kCheckBytes + 1) return LevelLinkFault::Damaged;
  const std::string_view payload = std::string_view(*bytes).substr(0, bytes->size() - kCheckBytes);
  std::uint32_t check = 0;
  for (std::size_t k = payload.size(); k < bytes->size(); ++k)
    check = (check << 8) | static_cast<unsigned char>((*bytes)[k]);
  if (check != Crc32(std::string(kVersion) + std::string(payload))) return LevelLinkFault::Damaged;

  // Splitting the text again refuses lines with a CR, LF or NUL inside or beyond the length limit,
  // while a line already cut to 256 bytes plus "…" comes out the same. Encoding again refuses
  // detours with a valid check sum, such as "5" sent as raw bytes, or spare bits that are not
  // zero.
  auto lines = ReadPayload(payload);
  // Only the code the encoder writes for these lines, and only lines a level file can hold:
  // anything else was not made by a game, and a level saved from it would not give it back.
  if (!lines || SplitLevelText(LevelFileText(*lines)) != *lines || LevelCode(*lines) != code)
    return LevelLinkFault::Damaged;
  return std::move(*lines);
}

// Tests the shape only: a damaged code still counts as a link, and DecodeLevelLink then gives the
// reason.
bool LooksLikeLevelLink(std::string_view text) {
  return Trimmed(text).find(kFragment) != std::string_view::npos || IsVersionedCode(Trimmed(text));
}

// CodeOf cuts at the first `#level=`, so the page must not bring one of its own.
std::string LevelLink(std::string_view page, std::string_view code) {
  return std::string(page) + std::string(kFragment) + std::string(code);
}

std::string LevelFileText(const std::vector<std::string>& lines) {
  std::string text;
  // The last line gets its end too, or an empty last line would be lost: "7" and "" become "7", CR
  // LF, CR LF, which splits into two lines again.
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

const char* LevelLinkFaultText(LevelLinkFault fault) {
  switch (fault) {
    case LevelLinkFault::NotALink:
      return "Das ist kein Level-Link.";
    case LevelLinkFault::Damaged:
      return "Der Level-Link ist beschädigt oder unvollständig.";
    case LevelLinkFault::NewerVersion:
      return "Dieser Level-Link stammt aus einer neueren Version von Korvalo 2.";
    case LevelLinkFault::TooLong:
      return "Der Level-Link ist zu lang für einen Level.";
  }
  // Reached only by a value outside the enumeration.
  return "";
}

}  // namespace korvalo
