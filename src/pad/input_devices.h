// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

namespace korvalo {

// Whether the kernel's list of input devices (/sys/class/input) holds one that looks like a pad or
// a joystick: it has a button of the joystick or gamepad ranges. Read without opening any device
// and without SDL, so that a desktop without a pad never loads SDL for one. False when the list
// cannot be read.
bool AnyPadListed(const std::string& inputClass);

// Whether a device's key capabilities, as the kernel writes them (hexadecimal words of the host's
// `long`, the highest first), hold a button of a pad.
bool KeysOfAPad(const std::string& capabilities);

}  // namespace korvalo
