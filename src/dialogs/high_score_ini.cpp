// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "dialogs/high_score_ini.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <utility>
#include <vector>

#include "dialogs/settings_store.h"
#include "platform/ascii_case.h"
#include "platform/text_encoding.h"

namespace korvalo {

namespace {

constexpr std::size_t kNone = std::string_view::npos;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}
bool IsNewline(char c) {
  return c == '\n' || c == '\r';
}
bool IsHexDigit(char c) {
  return std::isxdigit(static_cast<unsigned char>(c)) != 0;
}
bool IsOctalDigit(char c) {
  return c >= '0' && c <= '7';
}
int HexValue(char c) {
  return std::isdigit(static_cast<unsigned char>(c)) ? c - '0' : (c | 0x20) - 'a' + 10;
}

std::string_view Trimmed(std::string_view s) {
  while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
  return s;
}

std::string Hex(unsigned value) {
  constexpr char kDigits[] = "0123456789abcdef";
  std::string s;
  do {
    s.insert(s.begin(), kDigits[value % 16]);
    value /= 16;
  } while (value != 0);
  return s;
}

// One logical line: a newline inside quotes or after a backslash continues it, a semicolon
// outside quotes starts a comment that runs to the end of the line.
struct Line {
  std::size_t begin = 0;       // its first character after leading blanks
  std::size_t end = 0;         // the newline that ends it, or the end of the text
  std::size_t contentEnd = 0;  // where a comment starts, or `end`
  std::size_t equals = kNone;  // the first '=' outside quotes
};

struct Lines {
  std::vector<Line> lines;
  // The last line runs to the end of the text inside quotes, or ends on a backslash, or on a
  // backslash and a carriage return that would take the "\n" added after it as the rest of its
  // line break: whatever is added after it would belong to it.
  bool openQuote = false;
  bool danglingBackslash = false;
  bool danglingCarriageReturn = false;
};

Lines LinesOf(std::string_view text) {
  Lines result;
  std::vector<Line>& lines = result.lines;
  std::size_t pos = text.starts_with(kByteOrderMark) ? kByteOrderMark.size() : 0;
  while (true) {
    while (pos < text.size() && (IsBlank(text[pos]) || IsNewline(text[pos]))) ++pos;
    if (pos >= text.size()) return result;
    Line line{pos, pos, kNone, kNone};
    bool inQuotes = false;
    std::size_t i = pos;
    for (; i < text.size(); ++i) {
      const char c = text[i];
      if (IsNewline(c) && !inQuotes) break;
      if (line.contentEnd != kNone) continue;
      if (c == '\\') {
        if (i + 1 == text.size()) {
          result.danglingBackslash = true;
          continue;
        }
        ++i;
        if (text[i] == '\r' && i + 1 == text.size()) result.danglingCarriageReturn = true;
        if (IsNewline(text[i]) && i + 1 < text.size() && IsNewline(text[i + 1]) &&
            text[i + 1] != text[i]) {
          ++i;
        }
      } else if (c == '"') {
        inQuotes = !inQuotes;
      } else if (c == '=' && !inQuotes && line.equals == kNone) {
        line.equals = i;
      } else if (c == ';' && !inQuotes) {
        line.contentEnd = i;
      }
    }
    line.end = i;
    result.openQuote = inQuotes;
    if (line.contentEnd == kNone) line.contentEnd = line.end;
    lines.push_back(line);
    pos = i;
  }
}

// Key names: a backslash stands for the '/' of a path, %XX and %UXXXX for other characters.
std::string UnescapedKey(std::string_view raw) {
  std::string key;
  for (std::size_t i = 0; i < raw.size();) {
    if (raw[i] == '\\') {
      key += '/';
      ++i;
      continue;
    }
    const bool wide = raw[i] == '%' && i + 1 < raw.size() && raw[i + 1] == 'U';
    const std::size_t digits = wide ? 4 : 2;
    const std::size_t first = i + (wide ? 2 : 1);
    if (raw[i] != '%' || first + digits > raw.size() ||
        !std::all_of(raw.begin() + static_cast<std::ptrdiff_t>(first),
                     raw.begin() + static_cast<std::ptrdiff_t>(first + digits), IsHexDigit)) {
      key += raw[i++];
      continue;
    }
    std::uint32_t cp = 0;
    for (std::size_t d = first; d < first + digits; ++d) cp = cp * 16 + HexValue(raw[d]);
    AppendUtf8(key, cp);
    i = first + digits;
  }
  return key;
}

std::string EscapedKey(std::string_view key) {
  std::string out;
  for (const char c : key) {
    const auto u = static_cast<unsigned char>(c);
    if (c == '/') {
      out += '\\';
    } else if (std::isalnum(u) || c == '_' || c == '-' || c == '.') {
      out += c;
    } else {
      constexpr char kDigits[] = "0123456789ABCDEF";
      out += '%';
      out += kDigits[u / 16];
      out += kDigits[u % 16];
    }
  }
  return out;
}

// The section a header names, as the first part of its keys' paths ("" for [General]).
std::string SectionOf(std::string_view text, const Line& line) {
  std::string_view inside = text.substr(line.begin + 1, line.contentEnd - line.begin - 1);
  if (const std::size_t close = inside.find(']'); close != kNone) inside = inside.substr(0, close);
  inside = Trimmed(inside);
  if (EqualsIgnoringAsciiCase(inside, "general")) return {};
  if (EqualsIgnoringAsciiCase(inside, "%general")) return "General";
  return UnescapedKey(inside);
}

// A walk over the lines that knows the section each one is in.
struct Entry {
  const Line* line;
  std::string section;  // of the line; for a header, the section it opens
  bool header;
  std::string key;  // the whole path, for an entry
};

std::vector<Entry> EntriesOf(std::string_view text, const std::vector<Line>& lines) {
  std::vector<Entry> entries;
  std::string section;
  for (const Line& line : lines) {
    if (text[line.begin] == '[') {
      section = SectionOf(text, line);
      entries.push_back({&line, section, true, {}});
    } else if (line.equals != kNone) {
      const std::string name =
          UnescapedKey(Trimmed(text.substr(line.begin, line.equals - line.begin)));
      entries.push_back({&line, section, false, section.empty() ? name : section + "/" + name});
    }
  }
  return entries;
}

struct OtherTypeMark {
  std::string_view prefix;
  int arguments;  // space-separated numbers inside the brackets; 0: anything
};
constexpr std::array<OtherTypeMark, 6> kOtherTypeMarks{{{"@ByteArray(", 0},
                                                        {"@Variant(", 0},
                                                        {"@DateTime(", 0},
                                                        {"@Rect(", 4},
                                                        {"@Size(", 2},
                                                        {"@Point(", 2}}};

// The settings library marks values of other types with an at sign: "@ByteArray(...)",
// "@Invalid()"; a text that begins with an at sign is written with two.
bool MarksOtherType(std::string_view text) {
  if (text == "@Invalid()") return true;
  if (!text.ends_with(')')) return false;
  for (const OtherTypeMark& mark : kOtherTypeMarks) {
    if (!text.starts_with(mark.prefix)) continue;
    if (mark.arguments == 0) return true;
    const std::string_view inside =
        text.substr(mark.prefix.size(), text.size() - mark.prefix.size() - 1);
    return std::count(inside.begin(), inside.end(), ' ') + 1 == mark.arguments;
  }
  return false;
}

constexpr std::array<std::pair<char, char>, 11> kEscapes{{{'a', '\a'},
                                                          {'b', '\b'},
                                                          {'f', '\f'},
                                                          {'n', '\n'},
                                                          {'r', '\r'},
                                                          {'t', '\t'},
                                                          {'v', '\v'},
                                                          {'"', '"'},
                                                          {'?', '?'},
                                                          {'\'', '\''},
                                                          {'\\', '\\'}}};

}  // namespace

std::string IniGroupOf(std::string_view keyPath) {
  constexpr std::string_view kFilePart = kSettingsFileKey;
  if (keyPath.size() >= kFilePart.size() &&
      EqualsIgnoringAsciiCase(keyPath.substr(0, kFilePart.size()), kFilePart)) {
    keyPath.remove_prefix(kFilePart.size());
  }
  std::string group(keyPath);
  std::replace(group.begin(), group.end(), '\\', '/');
  return group;
}

std::string IniKeyOf(std::string_view group, std::string_view name) {
  return group.empty() ? std::string(name) : std::string(group) + "/" + std::string(name);
}

std::string IniEscaped(std::string_view text) {
  // A leading at sign would read as the mark of another type: it is doubled.
  const std::string marked = text.starts_with('@') ? "@" + std::string(text) : std::string(text);
  std::string out;
  bool needsQuotes = false;
  bool escapeNextIfHex = false;  // a hex digit right after a \x escape would join it
  for (const char c : marked) {
    const auto u = static_cast<unsigned char>(c);
    if (c == ';' || c == ',' || c == '=') needsQuotes = true;
    if (escapeNextIfHex && IsHexDigit(c)) {
      out += "\\x" + Hex(u);
      continue;
    }
    escapeNextIfHex = false;
    const auto escape = std::find_if(kEscapes.begin(), kEscapes.end(),
                                     [c](const auto& pair) { return pair.second == c; });
    if (c == '\0') {
      out += "\\0";
      escapeNextIfHex = true;
    } else if (escape != kEscapes.end() && c != '?' && c != '\'') {
      out += '\\';
      out += escape->first;
    } else if (u <= 0x1F) {
      out += "\\x" + Hex(u);
      escapeNextIfHex = true;
    } else {
      out += c;
    }
  }
  if (needsQuotes || (!out.empty() && (out.front() == ' ' || out.back() == ' '))) {
    return '"' + out + '"';
  }
  return out;
}

IniValue IniUnescaped(std::string_view raw) {
  std::string text;
  bool isList = false;
  bool inQuotes = false;
  bool quoted = false;
  std::size_t keep = 0;  // blanks before here came from escapes or quotes and stay
  std::size_t i = 0;
  const auto skipBlanks = [&] {
    while (i < raw.size() && IsBlank(raw[i])) ++i;
  };
  const auto chopBlanks = [&] {
    while (text.size() > keep && IsBlank(text.back())) text.pop_back();
  };
  const auto readNumber = [&](int base, std::uint32_t value) {
    const auto isDigit = base == 16 ? IsHexDigit : IsOctalDigit;
    while (i < raw.size() && isDigit(raw[i])) value = (value * base + HexValue(raw[i++])) & 0xFFFF;
    AppendUtf8(text, value);
  };

  skipBlanks();
  while (i < raw.size()) {
    const char c = raw[i++];
    if (c == '\\') {
      if (i >= raw.size()) break;
      const char e = raw[i++];
      if (const auto it = std::find_if(kEscapes.begin(), kEscapes.end(),
                                       [e](const auto& pair) { return pair.first == e; });
          it != kEscapes.end()) {
        text += it->second;
      } else if (e == 'x' && i < raw.size() && IsHexDigit(raw[i])) {
        readNumber(16, 0);
      } else if (IsOctalDigit(e)) {
        readNumber(8, static_cast<std::uint32_t>(e - '0'));
      } else if (IsNewline(e) && i < raw.size() && IsNewline(raw[i]) && raw[i] != e) {
        ++i;  // a line continued by a backslash
      }
      keep = text.size();
    } else if (c == '"') {
      quoted = true;
      inQuotes = !inQuotes;
      if (!inQuotes) {
        skipBlanks();
        keep = text.size();
      }
    } else if (c == ',' && !inQuotes) {
      // A comma outside quotes makes a list: another type than text.
      isList = true;
      text.clear();
      quoted = false;
      keep = 0;
      skipBlanks();
    } else {
      text += c;
    }
  }
  if (!quoted) chopBlanks();

  if (isList || (text.starts_with('@') && !text.starts_with("@@") && MarksOtherType(text))) {
    return {false, {}};
  }
  if (text.starts_with("@@")) text.erase(0, 1);
  return {true, std::move(text)};
}

std::optional<IniValue> HighScoreIni::Find(std::string_view key) const {
  const std::vector<Line> lines = LinesOf(text_).lines;
  std::optional<IniValue> found;
  for (const Entry& entry : EntriesOf(text_, lines)) {
    if (entry.header || entry.key != key) continue;
    const Line& line = *entry.line;
    found = IniUnescaped(
        std::string_view(text_).substr(line.equals + 1, line.contentEnd - line.equals - 1));
  }
  return found;
}

void HighScoreIni::Set(std::string_view key, std::string_view text) {
  const std::size_t slash = key.find('/');
  const std::string section = slash == kNone ? std::string() : std::string(key.substr(0, slash));
  const std::string name(slash == kNone ? key : key.substr(slash + 1));
  const std::string newLine = EscapedKey(name) + "=" + IniEscaped(text);

  const Lines parsed = LinesOf(text_);
  const std::vector<Line>& lines = parsed.lines;
  const std::vector<Entry> entries = EntriesOf(text_, lines);
  const Entry* same = nullptr;
  const Entry* lastOfSection = nullptr;
  for (const Entry& entry : entries) {
    if (!entry.header && entry.key == key) same = &entry;
    if (entry.section == section && (entry.header || !entry.key.empty())) lastOfSection = &entry;
  }
  if (same != nullptr) {
    // Named as the section it stands in names it: a line "2.0/High/1=" in [General] holds the
    // same key as "High\1=" in [2.0].
    const std::string_view nameThere =
        same->section.empty() ? key : key.substr(same->section.size() + 1);
    text_.replace(same->line->begin, same->line->end - same->line->begin,
                  EscapedKey(nameThere) + "=" + IniEscaped(text));
    return;
  }
  if (parsed.danglingBackslash || parsed.danglingCarriageReturn || parsed.openQuote) {
    // A broken last line is closed first; its text stays as it was read. The backslash at the
    // very end adds nothing and goes (any escape it began would keep the blanks before it); a
    // backslash and a whole line break add nothing either.
    if (parsed.danglingBackslash) text_.pop_back();
    if (parsed.danglingCarriageReturn) text_ += '\n';
    if (parsed.openQuote) text_ += '"';
    Set(key, text);
    return;
  }
  if (lastOfSection != nullptr) {
    // After the last line of the section, ended the way that line is ended.
    const std::size_t end = lastOfSection->line->end;
    if (end == text_.size()) {
      text_ += "\n" + newLine + "\n";
      return;
    }
    const std::size_t newlineSize = text_.compare(end, 2, "\r\n") == 0 ? 2 : 1;
    const std::string newline = text_.substr(end, newlineSize);
    text_.insert(end + newlineSize, newLine + newline);
    return;
  }
  if (!text_.empty()) text_ += text_.back() == '\n' ? "\n" : "\n\n";
  text_ += "[" + (section.empty() ? std::string("General") : EscapedKey(section)) + "]\n" +
           newLine + "\n";
}

}  // namespace korvalo
