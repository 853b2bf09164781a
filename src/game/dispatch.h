// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>

namespace korvalo {

class Host;

// The event dispatch boundary: runs one handler of the game, and when it stops on a text that is
// not an integer (or a store that cannot be used), shows the error box and lets the program go on.
void Dispatch(Host& host, const std::function<void()>& handler);

}  // namespace korvalo
