// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/dispatch.h"

#include "platform/host.h"
#include "platform/store_error.h"
#include "platform/str_to_int.h"

namespace korvalo {

// Calls the handler and turns an EConvertError or EStoreError into an error box; what the handler
// did before throwing stays done, and other exceptions pass through.
void Dispatch(Host& host, const std::function<void()>& handler) {
  try {
    handler();
  } catch (const EConvertError& e) {
    host.ShowError(e.what());
  } catch (const EStoreError& e) {
    host.ShowError(e.what());
  }
}

}  // namespace korvalo
