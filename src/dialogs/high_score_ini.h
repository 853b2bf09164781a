// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace korvalo {

// A value as an INI file of the settings holds it: text, or something of another type that the
// settings library writes there (a list, bytes, a number) and that cannot be read as text.
struct IniValue {
  bool isText = true;
  std::string text;  // UTF-8; empty when it is not text
  friend bool operator==(const IniValue&, const IniValue&) = default;
};

// The high-score table in the INI format of Qt's settings, which the game reads and writes line
// by line so that a save can be checked to its last byte: the key "2.0/High/1" is the line
// "High\1=..." in the section [2.0]. Quoting, escapes and the marks of other types follow that
// format; every line the table does not own is kept as it is.
class HighScoreIni {
 public:
  explicit HighScoreIni(std::string text = {}) : text_(std::move(text)) {}

  // The value under a key such as "2.0/High/1"; the last one when the file holds it twice.
  std::optional<IniValue> Find(std::string_view key) const;
  // Sets the key to a text: its line is replaced where it stands, or added at the end of its
  // section, or the section is added at the end of the file.
  void Set(std::string_view key, std::string_view text);

  const std::string& Text() const { return text_; }

 private:
  std::string text_;
};

// Where the values of a registry key stand in the INI file that holds the key on a machine
// without a registry: below "\Software\Hollwick\Korvalo\" (the file's own name) as a path of
// groups, "\Software\Hollwick\Korvalo\2.0\High" as "2.0/High", its value "1" as "2.0/High/1".
std::string IniGroupOf(std::string_view keyPath);
std::string IniKeyOf(std::string_view group, std::string_view name);

// How a text is written as an INI value, and read back from one.
std::string IniEscaped(std::string_view text);
IniValue IniUnescaped(std::string_view raw);

}  // namespace korvalo
