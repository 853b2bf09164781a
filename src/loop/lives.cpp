// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What every lost or won life shares: the lives row, the player's return to its start, and the
// end of the game when the lives have run out.
#include "game/form1.h"

namespace korvalo {

void TForm1::ShowLives() {
  ShowDigits(LivesRow, Lives);
}

// The level row shows 00 and the offer ends the game; the lives row keeps what it showed. The
// tick that called this goes on once the offer returns.
void TForm1::GameOverHandOff() {
  leb2.SetNumber(0);
  leb1.SetNumber(0);
  OfferHighScore();
}

// The player stands at its start and waits for the next key.
void TForm1::SendPlayerToStart() {
  PlayerX = PlayerStartX;
  PlayerY = PlayerStartY;
  PlayerDX = 0;
  PlayerDY = 0;
}

}  // namespace korvalo
