// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The game's boxes as the page's own dialogs, modal and in the middle of the game as on the
// desktop: a message and an error box with OK, the Yes/No question with "Ja" as its default
// button, and the name box opened with its preset selected. Return presses the focused button,
// else the default one; Escape answers as the box's cancel does: OK for a message, "Nein" for the
// question, "Abbrechen" for the name box (which gives the preset back). A box opened while
// another is open lies on top of it and is answered first.

import {page} from "./game.js";

const kNameMaxLength = 255;
const screen = document.getElementById("screen");

export function element(tag, className, text) {
  const e = document.createElement(tag);
  if (className) e.className = className;
  if (text !== undefined) e.textContent = text;
  return e;
}

// The bar at the top of a box or window: its caption, and the close box, which takes no focus.
export function captionBar(caption) {
  const bar = element("div", "caption");
  bar.appendChild(element("span", "title", caption));
  const close = element("button", "close", "\u00d7");
  close.type = "button";
  close.tabIndex = -1;
  close.setAttribute("aria-label", "Schließen");
  bar.appendChild(close);
  return {bar: bar, close: close};
}

// A box with a caption bar (and its close box), a body and a row of buttons. `buttons` are
// {label, answer}; `answerOf` turns a button's answer into the box's answer; `escape` is the
// answer of Escape and of the close box. Resolves once the box is closed.
function openBox(caption, body, buttons, defaultIndex, escape, answerOf) {
  return new Promise(function (resolve) {
    const box = element("dialog", "box modal");
    box.setAttribute("aria-label", caption);
    const {bar, close} = captionBar(caption);
    box.appendChild(bar);
    box.appendChild(body);
    const row = element("div", "buttons");
    const made = buttons.map(function (b) {
      const button = element("button", "push", b.label);
      button.type = "button";
      button.addEventListener("click", function () { finish(b.answer); });
      row.appendChild(button);
      return button;
    });
    made[defaultIndex].classList.add("default");
    box.appendChild(row);

    let done = false;
    function finish(answer) {
      if (done) return;
      done = true;
      closeModal(box);
      box.remove();
      resolve(answerOf ? answerOf(answer) : answer);
    }
    close.addEventListener("click", function () { finish(escape); });
    box.addEventListener("cancel", function (event) { event.preventDefault(); });
    box.addEventListener("keydown", function (event) {
      event.stopPropagation();
      if (event.key === "Escape") {
        event.preventDefault();
        finish(escape);
      } else if (event.key === "Enter") {
        event.preventDefault();
        const focused = made.indexOf(document.activeElement);
        made[focused >= 0 ? focused : defaultIndex].click();
      }
    });
    document.body.appendChild(box);
    const edit = box.querySelector("input");
    openModal(box, edit || made[defaultIndex]);
    if (edit) edit.select();
  });
}

function textBody(text, icon) {
  const body = element("div", "body");
  if (icon) body.appendChild(element("span", "icon " + icon, "\u00d7"));
  body.appendChild(element("p", "text", text));
  return body;
}

// The boxes by kind; the cheat console adds its own (windows.js).
export const boxKinds = {
  message: function (r) {
    return openBox(r.caption, textBody(r.text), [{label: "OK", answer: ""}], 0, "");
  },
  error: function (r) {
    return openBox(r.caption, textBody(r.text, "error"), [{label: "OK", answer: ""}], 0, "");
  },
  yesno: function (r) {
    return openBox(r.caption, textBody(r.text),
                   [{label: "Ja", answer: "yes"}, {label: "Nein", answer: "no"}], 0, "no");
  },
  input: function (r) {
    const body = element("div", "body input");
    const label = element("label", "prompt", r.text);
    const edit = element("input");
    edit.type = "text";
    edit.maxLength = kNameMaxLength;
    edit.value = r.preset;
    edit.spellcheck = false;
    edit.autocomplete = "off";
    label.appendChild(edit);
    body.appendChild(label);
    return openBox(r.caption, body,
                   [{label: "OK", answer: true}, {label: "Abbrechen", answer: false}], 0, false,
                   function (ok) { return ok ? edit.value : null; });
  },
};

// What the game waits for: a promise of the answer (null for a cancelled box).
export function ask(request) {
  const open = boxKinds[request.kind];
  return open ? open(request) : Promise.resolve(null);
}

// The modal boxes open now, the newest on top, each with the control that has its keys.
const modals = [];

export function openModal(dialog, focus) {
  modals.push({dialog: dialog, focus: focus});
  dialog.showModal();
  focus.focus();
}

export function closeModal(dialog) {
  const at = modals.findIndex(function (m) { return m.dialog === dialog; });
  if (at >= 0) modals.splice(at, 1);
  dialog.close();
  focusGame();
}

// The keys go back to the box below, or to the game once no box is left open.
export function focusGame() {
  if (modals.length) {
    modals[modals.length - 1].focus.focus();
  } else if (!page.closed) {
    screen.focus();
  }
}
