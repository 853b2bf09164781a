// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "web/web_sound.h"

#include "web/page_calls.h"

namespace korvalo {

bool WebSound::PlaySync(const std::string& path) {
  if (whileWaiting) whileWaiting(true);
  const bool played = kvl_await_sound(path.c_str()) != 0;
  if (whileWaiting) whileWaiting(false);
  return played;
}

}  // namespace korvalo
