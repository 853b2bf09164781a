// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The menu bar as on the desktop: the game's own menus "Datei" and "Optionen" as the game tells
// them (captions, separators, the submenu "Balkenaussehen", checks, the hidden "Nächster Level",
// the default item in bold), then the page's "Ansicht" with the sizes and "Vollbild". A menu shows
// the game's state as it is when it opens. Mouse and keys work as in a desktop menu: arrows move
// and open submenus, Return chooses, Escape closes.

import {element, focusGame} from "./boxes.js";
import {Module, page, whenTold} from "./game.js";
import {view} from "./view.js";

const bar = document.getElementById("menubar");
const viewButton = document.getElementById("menu-ansicht");
const kDoesNotFit = "passt nicht auf den Bildschirm";
// The bits of an item's kind by name (separator, checkable, radio, isDefault, submenu), as the
// game tells them.
let Kind = {};
whenTold(function (numbers) { Kind = numbers.menuKinds; });

const items = [];  // the game's items by number
const tops = [];   // the menu bar's buttons, with what each opens
let open = [];     // the menus open now, outermost first: {list, entries, rows, active}
let openTop = null;

// The entries of a game menu, as they stand now.
function gameEntries(parent) {
  return parent.children.map(function (item) {
    if (item.kind & Kind.separator) return {separator: true, hidden: !item.visible};
    const entry = {caption: item.caption, hidden: !item.visible};
    if (item.kind & Kind.submenu) {
      entry.submenu = function () { return gameEntries(item); };
      return entry;
    }
    entry.bold = !!(item.kind & Kind.isDefault);
    if (item.kind & Kind.checkable) {
      entry.role = item.kind & Kind.radio ? "menuitemradio" : "menuitemcheckbox";
      entry.checked = item.checked;
      entry.mark = item.kind & Kind.radio ? "\u2022" : "\u2713";
    }
    entry.act = function () {
      Module._kvl_menu_click(item.number);
    };
    return entry;
  });
}

function viewEntries() {
  const entries = [];
  const shown = view.fullScreen() ? null : view.scale();
  for (let s = 1; s <= view.menuScales; ++s) {
    entries.push({caption: "Größe " + s + "\u00d7", role: "menuitemradio", mark: "\u2022",
                  checked: shown === s, note: view.fits(s) ? "" : kDoesNotFit,
                  act: function () { view.choose(s); }});
  }
  entries.push({separator: true});
  entries.push({caption: "Vollbild", role: "menuitemcheckbox", mark: "\u2713",
                checked: view.fullScreen(),
                act: function () { view.toggleFullScreen(); }});
  return entries;
}

function closeFrom(level) {
  while (open.length > level) open.pop().list.remove();
  if (level === 0) {
    if (openTop) openTop.button.classList.remove("open");
    openTop = null;
    document.removeEventListener("keydown", onKey, true);
    document.removeEventListener("pointerdown", onPointerOutside, true);
  }
}

function closeAll() {
  closeFrom(0);
}

function choose(entry) {
  closeAll();
  focusGame();
  entry.act();
}

function setActive(menu, index) {
  if (menu.active >= 0 && menu.rows[menu.active]) menu.rows[menu.active].classList.remove("active");
  menu.active = index;
  if (index >= 0) {
    menu.rows[index].classList.add("active");
    menu.rows[index].focus();
  }
}

function openSubmenu(level, index) {
  const menu = open[level];
  const entry = menu.entries[index];
  closeFrom(level + 1);
  if (!entry || !entry.submenu) return;
  const at = menu.rows[index].getBoundingClientRect();
  showMenu(entry.submenu(), at.right - 2, at.top - 3);
}

function showMenu(entries, left, top) {
  const level = open.length;
  const list = element("ul", "menu");
  list.setAttribute("role", "menu");
  const menu = {list: list, entries: entries, rows: [], active: -1};
  entries.forEach(function (entry, index) {
    const row = element("li", entry.separator ? "separator" : "item");
    menu.rows.push(row);
    if (entry.hidden) row.hidden = true;
    if (entry.separator) {
      row.setAttribute("role", "separator");
      list.appendChild(row);
      return;
    }
    row.tabIndex = -1;
    row.setAttribute("role", entry.role || "menuitem");
    if (entry.role) row.setAttribute("aria-checked", entry.checked ? "true" : "false");
    if (entry.submenu) row.setAttribute("aria-haspopup", "menu");
    row.appendChild(element("span", "mark", entry.checked ? entry.mark : ""));
    const caption = element("span", "label", entry.caption);
    if (entry.bold) caption.classList.add("bold");
    row.appendChild(caption);
    row.appendChild(element("span", "note", entry.note || (entry.submenu ? "\u25b8" : "")));
    row.addEventListener("pointerenter", function () {
      setActive(menu, index);
      if (entry.submenu) {
        openSubmenu(level, index);
      } else {
        closeFrom(level + 1);
      }
    });
    row.addEventListener("click", function (event) {
      event.stopPropagation();
      if (entry.submenu) {
        openSubmenu(level, index);
      } else {
        choose(entry);
      }
    });
    list.appendChild(row);
  });
  list.style.left = left + "px";
  list.style.top = top + "px";
  document.body.appendChild(list);
  open.push(menu);
  return menu;
}

function openMenu(top, byKey) {
  closeAll();
  if (page.closed) return;
  if (top.item) Module._kvl_menu_sync();
  openTop = top;
  top.button.classList.add("open");
  const at = top.button.getBoundingClientRect();
  const menu = showMenu(top.item ? gameEntries(top.item) : viewEntries(), at.left, at.bottom);
  document.addEventListener("keydown", onKey, true);
  document.addEventListener("pointerdown", onPointerOutside, true);
  if (byKey) move(menu, 1);
}

// The next entry that can be chosen, up or down, round the end.
function move(menu, step) {
  const n = menu.rows.length;
  let i = menu.active;
  for (let k = 0; k < n; ++k) {
    i = (i + step + n) % n;
    const entry = menu.entries[i];
    if (!entry.separator && !entry.hidden) {
      setActive(menu, i);
      return;
    }
  }
}

function onKey(event) {
  const level = open.length - 1;
  const menu = open[level];
  event.preventDefault();
  event.stopPropagation();
  const entry = menu.active >= 0 ? menu.entries[menu.active] : null;
  switch (event.key) {
    case "ArrowDown": move(menu, 1); break;
    case "ArrowUp": move(menu, -1); break;
    case "ArrowRight":
      if (entry && entry.submenu) {
        openSubmenu(level, menu.active);
        move(open[open.length - 1], 1);
      } else {
        openMenu(tops[(tops.indexOf(openTop) + 1) % tops.length], true);
      }
      break;
    case "ArrowLeft":
      if (level > 0) {
        closeFrom(level);
        open[level - 1].rows[open[level - 1].active].focus();
      } else {
        openMenu(tops[(tops.indexOf(openTop) + tops.length - 1) % tops.length], true);
      }
      break;
    case "Enter":
    case " ":
      if (entry && entry.submenu) {
        openSubmenu(level, menu.active);
        move(open[open.length - 1], 1);
      } else if (entry) {
        choose(entry);
      }
      break;
    case "Escape":
      if (level > 0) {
        closeFrom(level);
      } else {
        closeAll();
        focusGame();
      }
      break;
    default:
      break;
  }
}

function onPointerOutside(event) {
  if (event.target.closest && (event.target.closest(".menu") || event.target.closest("#menubar"))) return;
  closeAll();
}

function addTop(caption, item, before) {
  const button = element("button", "top", caption);
  button.type = "button";
  button.setAttribute("role", "menuitem");
  button.setAttribute("aria-haspopup", "menu");
  bar.insertBefore(button, before);
  const top = {button: button, item: item};
  tops.splice(before ? tops.length - 1 : tops.length, 0, top);
  button.addEventListener("pointerdown", function (event) {
    event.preventDefault();
    if (openTop === top) {
      closeAll();
      focusGame();
    } else {
      openMenu(top, false);
    }
  });
  button.addEventListener("pointerenter", function () {
    if (openTop && openTop !== top) openMenu(top, false);
  });
  button.addEventListener("keydown", function (event) {
    if (event.key === "Enter" || event.key === " " || event.key === "ArrowDown") {
      event.preventDefault();
      event.stopPropagation();
      openMenu(top, true);
    }
  });
  return top;
}

// The page's own "Ansicht" stands after the game's menus.
viewButton.remove();
const viewTop = addTop("Ansicht", null, null);
const viewTopButton = viewTop.button;
viewTopButton.id = "menu-ansicht";

export const menus = {
  // From the game: an item by its number under its parent's (-1 for the menu bar).
  add: function (number, parent, caption, kind) {
    const item = {number: number, parent: parent, caption: caption, kind: kind, visible: true,
                  checked: false, children: []};
    items[number] = item;
    if (parent < 0) {
      addTop(caption, item, viewTopButton);
    } else {
      items[parent].children.push(item);
    }
  },
  // From a new game: the menus of the game before it go, with their items; "Ansicht" stays.
  clear: function () {
    closeAll();
    for (let i = tops.length - 1; i >= 0; --i) {
      if (!tops[i].item) continue;
      tops[i].button.remove();
      tops.splice(i, 1);
    }
    items.length = 0;
  },
  state: function (number, visible, checked) {
    const item = items[number];
    if (!item) return;
    item.visible = visible;
    item.checked = checked;
  },
  isOpen: function () { return open.length > 0; },
  close: closeAll,
};
