// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The key-script reader over any text: it reads a script or names a line of the text it cannot
// read, and a script it reads, written again as the recorder writes it, reads back to the same
// keys at the same ticks and the same timer phases.
#include <algorithm>
#include <cstdlib>
#include <sstream>
#include <string>

#include "levels/key_script.h"

namespace {

using korvalo::levels::KeyScript;

void CheckWrittenAgain(const KeyScript& script) {
  for (std::size_t i = 0; i < script.keys.size(); ++i) {
    const korvalo::levels::ScriptedKey& k = script.keys[i];
    if (k.tick < 0 || k.tick > korvalo::levels::kMaxScriptTick) std::abort();
    if (i > 0 && k.tick < script.keys[i - 1].tick) std::abort();
  }
  std::istringstream in(korvalo::levels::KeyScriptText(script));
  const KeyScript again = korvalo::levels::ParseKeyScript(in);  // a throw here is a finding too
  if (again.keys.size() != script.keys.size()) std::abort();
  for (std::size_t i = 0; i < again.keys.size(); ++i) {
    if (again.keys[i].tick != script.keys[i].tick || again.keys[i].key != script.keys[i].key) {
      std::abort();
    }
  }
  if (again.phases.size() != script.phases.size()) std::abort();
  for (std::size_t i = 0; i < again.phases.size(); ++i) {
    if (again.phases[i].timer != script.phases[i].timer ||
        again.phases[i].ms != script.phases[i].ms) {
      std::abort();
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::istringstream in(text);
  try {
    CheckWrittenAgain(korvalo::levels::ParseKeyScript(in));
  } catch (const korvalo::levels::KeyScriptError& e) {
    const auto lines = std::count(text.begin(), text.end(), '\n') + 1;
    if (e.Line() < 1 || e.Line() > lines) std::abort();
  }
  return 0;
}
