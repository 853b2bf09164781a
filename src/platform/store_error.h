// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <stdexcept>

namespace korvalo {

// A stored value that cannot be used, such as one of another type than text. It ends the handler
// that met it; the dispatch shows its message in the error box.
class EStoreError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A value that could not be saved (a read-only folder, a full disk). The store is left as it was
// before the attempt; the message tells the player so, in German.
class EStoreWriteError : public EStoreError {
 public:
  using EStoreError::EStoreError;
};

}  // namespace korvalo
