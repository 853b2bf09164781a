// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The end-of-game offer over any stored table: TextAfterLast and the conversion of each entry's
// points, the search for a place and the move of the lower results. Whatever the table holds,
// the offer either stops on a value it cannot use or leaves a table without gaps, of ten at most.
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "dialogs/headless_form.h"
#include "dialogs/text_after_last.h"
#include "platform/blind_canvas.h"
#include "platform/str_to_int.h"

namespace {

using namespace korvalo;

// A player who always wants into the table and calls themselves "fuzz".
class EagerHost : public QuietHost {
 public:
  bool AskYesNo(const std::string&, const std::string&) override { return true; }
  std::string InputBox(const std::string&, const std::string&, const std::string&) override {
    return "fuzz";
  }
};

using EndOfGame = HeadlessGame<EagerHost>;

}  // namespace

// The input: four bytes of points, then up to ten stored values, one a line; a line "~" is a
// value of another type.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 4) return 0;
  std::int32_t points;
  std::memcpy(&points, data, 4);
  std::string_view rest(reinterpret_cast<const char*>(data) + 4, size - 4);

  // One window for every run: the offer reads nothing of it but the points, which are set here,
  // and the table, which starts empty each time. Building the window costs more than the offer.
  static EndOfGame& game = []() -> EndOfGame& {
    static EndOfGame once;
    once.form.FormCreate();
    return once;
  }();
  // Emptied again when the run ends, so that each run frees what it allocated and the fuzzer's
  // leak check has nothing to look into.
  const struct EmptiedAfterwards {
    EndOfGame& game;
    ~EmptiedAfterwards() {
      game.store = MemorySettingsStore();
      game.host.messages.clear();
      game.host.messages.shrink_to_fit();
    }
  } emptied{game};
  game.store.OpenKey(kHighScoreKey);
  for (int n = 1; n <= kHighScorePlaces && !rest.empty(); ++n) {
    const std::size_t end = std::min(rest.find('\n'), rest.size());
    const std::string value(rest.substr(0, end));
    rest.remove_prefix(std::min(end + 1, rest.size()));
    TextAfterLast(value, '}');
    if (value == "~") {
      game.store.WriteOtherType(std::to_string(n));
    } else {
      game.store.WriteString(std::to_string(n), value);
    }
  }
  game.form.DisplayScore = points;
  try {
    game.form.OfferHighScore();
  } catch (const EConvertError&) {
    return 0;
  } catch (const EStoreError&) {
    return 0;
  }
  // Filled from place 1 without gaps, ten at most, and the entry in it.
  int filled = 0;
  while (filled < kHighScorePlaces && game.store.ValueExists(std::to_string(filled + 1))) ++filled;
  if (game.store.Values().size() > static_cast<std::size_t>(filled)) std::abort();
  return 0;
}
