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
"use strict";

(function () {
  const page = window.korvalo = window.korvalo || {};

  const element = page.element;

  // Places a control at its stored place and size in a window's client area.
  function place(e, left, top, width, height) {
    e.style.left = left + "px";
    e.style.top = top + "px";
    if (width !== undefined) e.style.width = width + "px";
    if (height !== undefined) e.style.height = height + "px";
    return e;
  }

  // A window with a caption bar and a close box around a client area of a fixed size.
  function framedWindow(id, caption, width, height, modal) {
    const win = element("dialog", "window" + (modal ? " modal" : ""));
    win.id = id;
    win.setAttribute("aria-label", caption);
    const {bar, close} = page.captionBar(caption);
    win.appendChild(bar);
    const client = place(element("div", "client"), 0, 0, width, height);
    win.appendChild(client);
    document.body.appendChild(win);
    return {win: win, client: client, close: close};
  }

  function pictureCanvas(name, width, height) {
    const canvas = element("canvas", "picture");
    canvas.width = width;
    canvas.height = height;
    page.canvases[name] = canvas.getContext("2d");
    return canvas;
  }

  // --- The cheat console ------------------------------------------------------------------
  const consoleWindow = framedWindow("console", "Cheat", 319, 159, true);
  consoleWindow.win.classList.add("black");
  consoleWindow.client.appendChild(pictureCanvas("console", 319, 159));
  const edit = place(element("input", "edit"), 91, 48, 121, 21);
  edit.type = "text";
  edit.spellcheck = false;
  edit.autocomplete = "off";
  const leave = place(element("button", "push", "raus"), 120, 128, 75, 25);
  const confirm = place(element("button", "push default", "bestätigen"), 117, 80, 75, 25);
  for (const control of [edit, leave, confirm]) consoleWindow.client.appendChild(control);
  let consoleClosed = null;

  function closeConsole() {
    if (!consoleClosed) return;
    const closed = consoleClosed;
    consoleClosed = null;
    page.closeModal(consoleWindow.win);
    closed(null);
  }

  confirm.addEventListener("click", function () {
    page.callWithText(Module._kvl_console_confirm, edit.value);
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

  page.boxKinds.console = function () {
    return new Promise(function (resolve) {
      // The edit keeps what was typed last time, as the desktop's window does.
      consoleClosed = resolve;
      page.openModal(consoleWindow.win, edit);
    });
  };

  // --- The final result box ---------------------------------------------------------------
  const finalWindow = element("dialog", "final");
  finalWindow.id = "final";
  finalWindow.setAttribute("aria-label", "Gewonnen");
  finalWindow.appendChild(pictureCanvas("final", 357, 198));
  document.body.appendChild(finalWindow);

  // --- The high-score view ----------------------------------------------------------------
  const view = framedWindow("scores", "Highscore", 273, 231, false);
  view.win.classList.add("grey");
  const panel = place(element("div", "raised"), 16, 16, 242, 174);
  view.client.appendChild(panel);
  // Rules first: the texts lie above them. The row rules reach beyond the panel, which clips them.
  const rules = [[2, 15, 239, 2], [28, 0, 2, 177], [169, 0, 2, 177]];
  for (const top of [30, 46, 61, 77, 93, 109, 124, 140, 156]) rules.push([-51, top, 344, 2]);
  for (const r of rules) {
    panel.appendChild(place(element("div", r[2] >= r[3] ? "rule across" : "rule down"),
                            r[0], r[1], r[2], r[3]));
  }
  panel.appendChild(place(element("span", "text", "Namen"), 80, 2));
  panel.appendChild(place(element("span", "text", "Punkt"), 176, 2));
  const numberTops = [17, 31, 47, 63, 79, 95, 111, 127, 143, 159];
  const rowTops = [17, 33, 49, 64, 80, 96, 112, 127, 143, 159];
  const labels = {};
  for (let n = 1; n <= 10; ++n) {
    panel.appendChild(place(element("span", "text", String(n)), n === 10 ? 5 : 9,
                            numberTops[n - 1], 14, 13));
    // A name covers what lies under it; the points are transparent and keep their right edge.
    const name = place(element("span", "text name"), 33, rowTops[n - 1]);
    const points = place(element("span", "text points"), 0, rowTops[n - 1]);
    points.style.left = "";
    points.style.right = (242 - 238) + "px";
    name.dataset.label = "n" + n;
    points.dataset.label = "p" + n;
    labels["n" + n] = name;
    labels["p" + n] = points;
    panel.appendChild(name);
    panel.appendChild(points);
  }
  const ok = place(element("button", "push default", "OK"), 104, 200, 75, 25);
  view.client.appendChild(ok);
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

  page.windows = {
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
      page.focusGame();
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
      page.focusGame();
    },
    // The game names the labels as its layout does (n1, P1, p2 ...); letter case does not count.
    viewCaption: function (name, caption) {
      const label = labels[name.toLowerCase()];
      if (label) label.textContent = caption;
    },
  };
})();
