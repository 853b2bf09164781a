// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// LoadLevel over any file, then a few ticks of play on whatever it laid out: no value of a level,
// however far outside the window, may lead the game's arithmetic into undefined behaviour.
#include "dialogs/headless_form.h"
#include "platform/str_to_int.h"
#include "temp_input_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string& path = korvalo::fuzz::WriteInputFile(data, size);
  korvalo::HeadlessForm headless;
  korvalo::TForm1& form = headless.form;
  try {
    form.LoadLevel(path);
  } catch (const korvalo::EConvertError&) {
    return 0;  // the load stops at the first line that is not a number, as the game's does
  }
  for (int tick = 0; tick < 8; ++tick) {
    try {
      form.Timer1Timer();
      form.Timer2Timer();
      form.Timer3Timer();
      form.biTimer();
    } catch (const korvalo::EConvertError&) {
      // a level advance that meets a bad line; the game shows it and goes on
    }
  }
  return 0;
}
