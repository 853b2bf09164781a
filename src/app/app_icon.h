// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QIcon>

namespace korvalo {

// The game's window icon, drawn from the same pixel pictures as the installed launcher icons and
// compiled in: looking it up in the desktop's icon theme reads and parses the theme's index
// files on every start.
QIcon AppIcon();

}  // namespace korvalo
