// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "web/web_timeout.h"

#include <emscripten.h>

#include "web/page_calls.h"

namespace korvalo {

// Hands the callback and its data to the page unchanged; when the time is up, the page gives both
// back to kvl_timeout, which makes the call.
long SetTimeout(TimeoutCallback callback, double ms, void* data) {
  return kvl_set_timeout(callback, data, ms);
}

void ClearTimeout(long id) {
  kvl_clear_timeout(static_cast<int>(id));
}

}  // namespace korvalo

extern "C" EMSCRIPTEN_KEEPALIVE void kvl_timeout(korvalo::TimeoutCallback callback, void* data) {
  callback(data);
}
