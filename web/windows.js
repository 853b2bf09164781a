// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The three windows around the game, laid out as on the desktop and driven by the game:
// - the cheat console (key C), modal: the labels painted by the game, the edit, "bestätigen"
//   (Return) and "raus" (Escape), tab order edit, "raus", "bestätigen"; its close box ends it
//   without a word to the game;
// - the final result box after the tenth level: borderless and black, not modal, painted by the
//   game, gone two seconds later;
// - the high-score view ("Highscore"), not modal: the raised panel with the headings, rules and
//   place numbers, the names and points the game fills in, and OK (Return); Escape does nothing.

import {boxKinds, captionBar, closeModal, element, focusGame, openModal} from "./boxes.js";
import {Module, callWithText, whenTold} from "./game.js";
import {canvases} from "./page.js";

// Places a control at its stored place and size in a window's client area.
function place(e, left, top, width, height) {
  e.style.left = left + "px";
  e.style.top = top + "px";
  if (width !== undefined) e.style.width = width + "px";
  if (height !== undefined) e.style.height = height + "px";
  return e;
}

function placeAt(e, bounds) {
  return place(e, bounds[0], bounds[1], bounds[2], bounds[3]);
}

// A window with a caption bar and a close box around a client area, sized as the game tells.
function framedWindow(id, caption, modal) {
  const win = element("dialog", "window" + (modal ? " modal" : ""));
  win.id = id;
  win.setAttribute("aria-label", caption);
  const {bar, close} = captionBar(caption);
  win.appendChild(bar);
  const client = element("div", "client");
  win.appendChild(client);
  document.body.appendChild(win);
  return {win: win, client: client, close: close};
}

function pictureCanvas(name) {
  const canvas = element("canvas", "picture");
  canvases[name] = canvas.getContext("2d");
  return canvas;
}

function sizeClient(client, size) {
  place(client, 0, 0, size[0], size[1]);
}

function sizePicture(canvas, size) {
  canvas.width = size[0];
  canvas.height = size[1];
}

// --- The cheat console ------------------------------------------------------------------
const consoleWindow = framedWindow("console", "Cheat", true);
consoleWindow.win.classList.add("black");
const consolePicture = pictureCanvas("console");
consoleWindow.client.appendChild(consolePicture);
const edit = element("input", "edit");
edit.type = "text";
edit.spellcheck = false;
edit.autocomplete = "off";
const leave = element("button", "push", "raus");
const confirm = element("button", "push default", "bestätigen");
for (const control of [edit, leave, confirm]) consoleWindow.client.appendChild(control);
let consoleClosed = null;

whenTold(function (numbers) {
  const layout = numbers.console;
  sizeClient(consoleWindow.client, layout.client);
  sizePicture(consolePicture, layout.client);
  placeAt(edit, layout.edit);
  placeAt(leave, layout.leave);
  placeAt(confirm, layout.confirm);
});

function closeConsole() {
  if (!consoleClosed) return;
  const closed = consoleClosed;
  consoleClosed = null;
  closeModal(consoleWindow.win);
  closed(null);
}

confirm.addEventListener("click", function () {
  callWithText(Module._kvl_console_confirm, edit.value);
});
leave.addEventListener("click", function () { Module._kvl_console_leave(); });
consoleWindow.close.addEventListener("click", closeConsole);
consoleWindow.win.addEventListener("cancel", function (event) { event.preventDefault(); });
consoleWindow.win.addEventListener("keydown", function (event) {
  event.stopPropagation();
  if (event.key === "Escape") {
    event.preventDefault();
    leave.click();
  } else if (event.key === "Enter") {
    event.preventDefault();
    (document.activeElement === leave ? leave : confirm).click();
  }
});

boxKinds.console = function () {
  return new Promise(function (resolve) {
    // The edit keeps what was typed last time, as the desktop's window does.
    consoleClosed = resolve;
    openModal(consoleWindow.win, edit);
  });
};

// --- The final result box ---------------------------------------------------------------
const finalWindow = element("dialog", "final");
finalWindow.id = "final";
finalWindow.setAttribute("aria-label", "Gewonnen");
const finalPicture = pictureCanvas("final");
finalWindow.appendChild(finalPicture);
document.body.appendChild(finalWindow);
whenTold(function (numbers) { sizePicture(finalPicture, numbers.final.client); });

// --- The high-score view ----------------------------------------------------------------
const view = framedWindow("scores", "Highscore", false);
view.win.classList.add("grey");
const panel = element("div", "raised");
view.client.appendChild(panel);
const labels = {};
const ok = element("button", "push default", "OK");
view.client.appendChild(ok);

whenTold(function (numbers) {
  const layout = numbers.scores;
  sizeClient(view.client, layout.client);
  placeAt(panel, layout.panel);
  const panelWidth = layout.panel[2];
  // Rules first: the texts lie above them. The row rules reach beyond the panel, which clips
  // them.
  for (const r of layout.rules) {
    panel.appendChild(placeAt(element("div", r[2] >= r[3] ? "rule across" : "rule down"), r));
  }
  for (const [left, top, text] of layout.headings) {
    panel.appendChild(place(element("span", "text", text), left, top));
  }
  layout.rowTops.forEach(function (top, index) {
    const n = index + 1;
    panel.appendChild(placeAt(element("span", "text", String(n)), layout.numbers[index]));
    // A name covers what lies under it; the points are transparent and keep their right edge.
    const name = place(element("span", "text name"), layout.nameLeft, top);
    const points = place(element("span", "text points"), 0, top);
    points.style.left = "";
    points.style.right = (panelWidth - layout.pointsRight) + "px";
    name.dataset.label = "n" + n;
    points.dataset.label = "p" + n;
    labels["n" + n] = name;
    labels["p" + n] = points;
    panel.appendChild(name);
    panel.appendChild(points);
  });
  placeAt(ok, layout.ok);
});
ok.addEventListener("click", function () { Module._kvl_view_ok(); });
view.close.addEventListener("click", function () {
  view.win.close();
  Module._kvl_view_closed();
});
view.win.addEventListener("cancel", function (event) { event.preventDefault(); });
view.win.addEventListener("keydown", function (event) {
  event.stopPropagation();
  if (event.key === "Escape") event.preventDefault();
  if (event.key === "Enter") {
    event.preventDefault();
    ok.click();
  }
});

export const windows = {
  consoleResetEdit: function () {
    edit.value = "";
    edit.focus();
  },
  consoleClose: closeConsole,
  // The box takes no keys from whoever had them.
  finalOpen: function () {
    if (finalWindow.open) return;
    const focused = document.activeElement;
    finalWindow.show();
    if (focused && focused.focus) focused.focus();
  },
  finalClose: function () {
    finalWindow.close();
    focusGame();
  },
  viewOpen: function () {
    view.win.show();
    ok.focus();
  },
  viewRaise: function () {
    // The newest box shown lies on top.
    view.win.close();
    view.win.show();
    ok.focus();
  },
  viewClose: function () {
    view.win.close();
    focusGame();
  },
  // The game names the labels as its layout does (n1, P1, p2 ...); letter case does not count.
  viewCaption: function (name, caption) {
    const label = labels[name.toLowerCase()];
    if (label) label.textContent = caption;
  },
};
