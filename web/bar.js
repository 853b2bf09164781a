// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The page's own bar below the picture, besides the file buttons: a line on how a game starts,
// shown on the start screen until a game is under way; a short notice of the page ("Highscoreliste
// geladen."), gone after a few seconds; and the sound switch, whose "aus" is kept for the next
// visit. The switch silences the intro's bell; the intro still counts down at its pace.

import {focusGame} from "./boxes.js";
import {Module, page} from "./game.js";

const kSoundKept = "korvalo2.ton";
const kNoticeMs = 4000;
const kHintLookMs = 500;

const noticeLine = document.getElementById("notice");
let noticeTimer = 0;
export function notice(text) {
  noticeLine.textContent = text;
  clearTimeout(noticeTimer);
  noticeTimer = setTimeout(function () { noticeLine.textContent = ""; }, kNoticeMs);
}

// The hint goes once the game says a game is under way ("Neues Spiel"), and at once for a level
// started from the address or a file, so the picture does not move a moment later.
const hint = document.getElementById("hint");
export function gameStarting(args) {
  if (args) hint.hidden = true;
}
const look = setInterval(function () {
  if (!page.ready || !page.started || !Module._kvl_playing()) return;
  hint.hidden = true;
  clearInterval(look);
}, kHintLookMs);

const sound = document.getElementById("sound");
function keptSoundOff() {
  try {
    return window.localStorage.getItem(kSoundKept) === "aus";
  } catch (e) {
    return false;
  }
}
function showSound() {
  sound.textContent = page.soundOff ? "Ton: aus" : "Ton: an";
  sound.setAttribute("aria-pressed", page.soundOff ? "false" : "true");
}
page.soundOff = keptSoundOff();
showSound();
sound.addEventListener("click", function () {
  page.soundOff = !page.soundOff;
  try {
    if (page.soundOff) {
      window.localStorage.setItem(kSoundKept, "aus");
    } else {
      window.localStorage.removeItem(kSoundKept);
    }
  } catch (e) {
    // switched for this visit only
  }
  showSound();
  // The keys belong to the game again, not to the switch.
  focusGame();
});
