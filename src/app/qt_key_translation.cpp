// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/qt_key_translation.h"

#include <QKeyEvent>
#include <array>
#include <utility>

#include "platform/key_codes.h"

namespace korvalo {

namespace {

// Return and the keypad's Enter share VK_RETURN, so the caller cannot tell them apart.
constexpr std::array<std::pair<int, std::uint16_t>, 22> kNamedKeys{{
    {Qt::Key_PageUp, VK_PRIOR}, {Qt::Key_PageDown, VK_NEXT},    {Qt::Key_End, VK_END},
    {Qt::Key_Home, VK_HOME},    {Qt::Key_Left, VK_LEFT},        {Qt::Key_Up, VK_UP},
    {Qt::Key_Right, VK_RIGHT},  {Qt::Key_Down, VK_DOWN},        {Qt::Key_Backspace, VK_BACK},
    {Qt::Key_Tab, VK_TAB},      {Qt::Key_Return, VK_RETURN},    {Qt::Key_Enter, VK_RETURN},
    {Qt::Key_Shift, VK_SHIFT},  {Qt::Key_Control, VK_CONTROL},  {Qt::Key_Alt, VK_MENU},
    {Qt::Key_Pause, VK_PAUSE},  {Qt::Key_CapsLock, VK_CAPITAL}, {Qt::Key_Escape, VK_ESCAPE},
    {Qt::Key_Space, VK_SPACE},  {Qt::Key_Insert, VK_INSERT},    {Qt::Key_Delete, VK_DELETE},
    {Qt::Key_Clear, VK_CLEAR},
}};

// With NumLock on, the keypad's digits keep their cursor meaning.
constexpr std::array<std::uint16_t, 10> kKeypadDigits{
    VK_INSERT, VK_END, VK_DOWN, VK_NEXT, VK_LEFT, VK_CLEAR, VK_RIGHT, VK_HOME, VK_UP, VK_PRIOR};

}  // namespace

std::uint16_t VirtualKeyOf(const QKeyEvent& event) {
  const int key = event.key();
  // This test must stay ahead of the plain digit range below, which would otherwise return the
  // digit itself. The key's distance from Key_0 is the table index: keypad 7 gives index 7,
  // VK_HOME, while 7 in the top row lacks the modifier and ends as '7'.
  if ((event.modifiers() & Qt::KeypadModifier) && key >= Qt::Key_0 && key <= Qt::Key_9) {
    return kKeypadDigits[static_cast<std::size_t>(key - Qt::Key_0)];
  }
  for (const auto& [qt, vk] : kNamedKeys) {
    if (qt == key) return vk;
  }
  // Qt numbers the letters in one unbroken run, as the virtual-key codes do, so the offset carries
  // over: Key_C is 2 past Key_A and gives 'C'. The digits and function keys below work alike, F5
  // being VK_F1 + 4.
  if (key >= Qt::Key_A && key <= Qt::Key_Z)
    return static_cast<std::uint16_t>('A' + (key - Qt::Key_A));
  if (key >= Qt::Key_0 && key <= Qt::Key_9)
    return static_cast<std::uint16_t>('0' + (key - Qt::Key_0));
  if (key >= Qt::Key_F1 && key <= Qt::Key_F24)
    return static_cast<std::uint16_t>(VK_F1 + (key - Qt::Key_F1));
  return 0;
}

}  // namespace korvalo
