// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The level editor's page: the commands of the desktop's editor on the level engine, the level
// drawn on a canvas, the live check's problems beside it. The level being edited is kept in the
// browser's storage after each change until it is saved or discarded, so a reload loses nothing.
import {PICTURE_WIDTH, loadEngine} from "./editor-engine.js";
import {LevelView} from "./editor-view.js";
// Kept for use without the network, as the game page is, by the same service worker.
import "./offline.js";

const KEPT = "korvalo2.editor.level";  // {name, bytes (one character a byte)}
const NEW_NAME = "neu.kvl";
// The page's room around the level, in CSS pixels (editor.css): the padding of <main>, the list of
// problems at its narrowest with the gap before it, two lines of the footer.
const MAIN_PADDING = 8;
const LIST_ROOM = 264;
const FOOTER_ROOM = 48;
const CANNOT_LOAD = "Das Spiel kann das Level nicht laden: erst die Zeilen in der Liste richtigstellen.";

const $ = (id) => document.getElementById(id);
const button = (command) => document.querySelector(`[data-command="${command}"]`);

let engine;
let view;
let state;
let name = NEW_NAME;
let unsaved = false;  // since it was opened or saved, which a reload does not change

function tell(text) {
  $("message").textContent = text;
}

// ---- Keeping the level over a reload ----------------------------------------------------------

function keep() {
  if (!unsaved) {
    localStorage.removeItem(KEPT);
    return;
  }
  const bytes = engine.bytes();
  let text = "";
  for (let i = 0; i < bytes.length; i += 8192) text += String.fromCharCode(...bytes.subarray(i, i + 8192));
  try {
    localStorage.setItem(KEPT, JSON.stringify({name, bytes: text}));
  } catch (e) {
    tell("Der Browser behält das Level nicht: " + e.message);
  }
}

function kept() {
  try {
    const found = JSON.parse(localStorage.getItem(KEPT));
    if (found && typeof found.bytes === "string") {
      return {name: found.name || NEW_NAME, bytes: Uint8Array.from(found.bytes, (c) => c.charCodeAt(0))};
    }
  } catch (e) {
    // Storage a hand changed: the template instead.
  }
  return null;
}

// ---- Showing the level ------------------------------------------------------------------------

function show(next, {select} = {}) {
  state = next;
  unsaved = unsaved || state.modified;
  view.show(state, $("show-reach").checked ? engine.reach() : null);
  if (select !== undefined) view.select(select);
  else if (state.select >= 0) view.select(state.select);
  if (state.message) tell(state.message);
  showProblems();
  showCommands();
  keep();
}

function showProblems() {
  const list = $("problems");
  list.replaceChildren();
  for (const p of state.problems) {
    const row = document.createElement("li");
    row.className = p.fault ? "fault" : "note";
    row.textContent = (p.line ? `Zeile ${p.line}: ` : "") + p.text;
    if (p.item >= 0) row.dataset.item = p.item;
    row.addEventListener("click", () => {
      if (p.item >= 0) view.select(p.item);
      view.canvas.focus();
    });
    list.append(row);
  }
  if (!state.problems.length) {
    const row = document.createElement("li");
    row.textContent = "Keine Probleme gefunden.";
    list.append(row);
  }
}

function showCommands() {
  button("undo").disabled = !state.undo;
  button("undo").textContent = state.undo ? `Rückgängig: ${state.undo}` : "Rückgängig";
  button("redo").disabled = !state.redo;
  button("redo").textContent = state.redo ? `Wiederholen: ${state.redo}` : "Wiederholen";
  button("delete").disabled = view.selected < 0;
  button("take-wall").disabled = state.wallsLeft === 0;
  $("walls-left").textContent = `Wände übrig: ${state.wallsLeft}`;
  state.sections.forEach((section, i) => {
    const b = $("sections").children[i];
    b.textContent = section.name;
    b.title = section.tip;
    b.setAttribute("aria-pressed", String(section.on));
  });
  document.title = `Korvalo 2 Leveleditor – ${name}${unsaved ? "*" : ""}`;
}

function showStatus() {
  const item = view.item(view.selected);
  $("status").textContent = item
    ? `${item.name} (${item.file ? item.file + ", " : ""}Zeile ${item.line}): ${item.values}` : "";
  if (state) button("delete").disabled = !item;
}

function edit(change) {
  stopSolving();
  $("keys").hidden = true;
  tell("");
  show(change(engine));
}

// ---- The commands -----------------------------------------------------------------------------

// Another level in place of this one: what belonged to this one (a search, its keys) goes.
function showLevel(next, fileName) {
  stopSolving();
  $("keys").hidden = true;
  name = fileName;
  unsaved = false;
  tell("");
  show(next, {select: -1});
}

// Before another level takes this one's place, as the desktop editor asks: changes not yet saved
// are saved first, let go, or the command is given up (Abbrechen, Esc). Resolves to whether the
// command may go on. A command that comes while the question is open is given up.
function mayReplace() {
  const box = $("ask-save");
  if (box.open) return Promise.resolve(false);
  if (!unsaved) return Promise.resolve(true);
  $("ask-save-text").textContent = `Die Änderungen an ${name} speichern?`;
  box.returnValue = "cancel";
  box.showModal();
  return new Promise((resolve) => box.addEventListener("close", () => {
    if (box.returnValue === "save") save();
    resolve(box.returnValue !== "cancel");
  }, {once: true}));
}

async function newLevel() {
  if (await mayReplace()) showLevel(engine.newLevel(), NEW_NAME);
}

async function openFile(file) {
  const bytes = new Uint8Array(await file.arrayBuffer());
  if (await mayReplace()) showLevel(engine.open(bytes), file.name);
}

function save() {
  const blob = new Blob([engine.save()], {type: "application/octet-stream"});
  const a = document.createElement("a");
  a.href = URL.createObjectURL(blob);
  a.download = name;
  document.body.append(a);
  a.click();
  a.remove();
  setTimeout(() => URL.revokeObjectURL(a.href), 10000);
  unsaved = false;
  show(engine.state());
}

// The game's page beside this one, playing this level.
function gameLink() {
  return new URL("index.html#level=" + engine.linkCode(), location.href).href;
}

async function copyLink() {
  const link = gameLink();
  const field = $("link");
  field.value = link;
  field.hidden = false;
  try {
    await navigator.clipboard.writeText(link);
    tell(`Link kopiert (${link.length} Zeichen).`);
  } catch (e) {
    field.select();
    tell("Der Browser lässt den Link nicht kopieren: er steht unten zum Kopieren.");
  }
}

function check() {
  const faults = state.problems.filter((p) => p.fault).length;
  tell(faults === 0 ? "Das Level ist in Ordnung: jeder Punkt kann gegessen werden."
    : `Das Level hat ${faults} Fehler; ${faults === 1 ? "er steht" : "sie stehen"} in der Liste.`);
}

function testPlay() {
  if (!state.loads) {
    tell(CANNOT_LOAD);
    return;
  }
  window.open(gameLink(), "_blank");
}

// ---- Lösen ----------------------------------------------------------------------------------------

let solving = null;  // the worker searching, while it does
let playing = null;  // the timer of a solution played on the level, while it plays

const count = (n, one, many) => `${n} ${n === 1 ? one : many}`;

// The search is for levels the check calls sound; on any other it would only run its course to
// say what the list already says. The first fault is selected.
function refuseFaultyLevel() {
  const faults = state.problems.filter((p) => p.fault);
  if (!faults.length) return false;
  const lost = faults.filter((p) => p.lostDot).length;
  const why = lost > 0
    ? `Das Level kann nicht gewonnen werden: ${lost === 1 ? "1 Punkt kann" : lost + " Punkte können"} nie gegessen werden.`
    : `Das Level hat ${faults.length} Fehler.`;
  if (faults[0].item >= 0) view.select(faults[0].item);
  tell(why + " Lösen sucht erst, wenn die Liste keine Fehler mehr nennt; der erste ist markiert.");
  return true;
}

// Each search runs on a worker of its own, ended to cancel it. The next one is made while the
// page waits, so that a search starts on an engine already loaded, not on one still compiling.
let spareSolver = null;

function makeSpareSolver() {
  if (spareSolver) return;
  const worker = new Worker("editor-solve-worker.js", {type: "module"});
  worker.onerror = () => {
    if (spareSolver === worker) spareSolver = null;
  };
  spareSolver = worker;
}

function takeSolver() {
  makeSpareSolver();
  const worker = spareSolver;
  spareSolver = null;
  return worker;
}

function solve() {
  stopSolving();
  if (!state.loads) {
    tell(CANNOT_LOAD);
    return;
  }
  if (refuseFaultyLevel()) return;
  const keysName = name.replace(/\.kvl$/i, "") + ".keys";
  solving = takeSolver();
  button("stop-solving").hidden = false;
  button("solve").disabled = true;
  tell("Suche einen Weg durch das Level…");
  solving.onmessage = ({data}) => {
    if (data.progress) {
      const [seed, tick, left] = data.progress;
      tell(`Suche einen Weg durch das Level… Versuch ${seed + 1}, Tick ${tick}, noch ${count(left, "Punkt", "Punkte")}`);
      return;
    }
    stopSolving();
    showSolution(data.solution, keysName);
  };
  solving.onerror = (e) => {
    stopSolving();
    tell("Lösen geht nicht: " + e.message);
  };
  solving.postMessage(engine.bytes());
}

function showSolution(s, keysName) {
  if (s.error) {
    tell("Lösen geht nicht: " + s.error);
    return;
  }
  if (!s.won) {
    tell(`Keine Lösung gefunden: bei Tick ${s.tick} ${s.dotsLeft === 1 ? "blieb" : "blieben"} noch ${count(s.dotsLeft, "Punkt", "Punkte")}.`);
    return;
  }
  // The keys win the level as it stands: whoever keeps them keeps the level with them.
  const won = `Gewonnen nach ${count(s.tick, "Tick", "Ticks")}.`;
  const keys = $("keys");
  if (keys.href) URL.revokeObjectURL(keys.href);
  keys.href = URL.createObjectURL(new Blob([s.keys], {type: "text/plain"}));
  keys.download = keysName;
  keys.textContent = `Tasten der Lösung als ${keysName} speichern`;
  keys.hidden = false;
  play(s.keys, won);
}

// The solution on the level, at the game's pace, as the desktop editor shows it.
function play(keys, won) {
  if (!engine.playSolution(keys)) {
    tell(won);
    return;
  }
  tell(won + " Die Lösung läuft (Esc hält sie an).");
  button("stop-solving").hidden = false;
  playing = setInterval(() => {
    const running = engine.playStep();
    view.showPicture();
    if (!running) {
      stopSolving();
      tell(won);
    }
  }, state.tickMs);
}

// A search or its solution belongs to the level as it was: an edit, or the player, ends it.
function stopSolving() {
  if (!solving && !playing) return;
  if (solving) {
    solving.terminate();
    makeSpareSolver();
  }
  solving = null;
  if (playing) {
    clearInterval(playing);
    engine.paintLevel();
    view.showPicture();
  }
  playing = null;
  button("stop-solving").hidden = true;
  button("solve").disabled = false;
  tell("");
}

function removeSelected() {
  if (view.selected >= 0) edit((e) => e.remove(view.selected));
}

const COMMANDS = {
  "new": newLevel,
  "open": () => $("open-file").click(),
  "save": save,
  "link": copyLink,
  "undo": () => edit((e) => e.undo()),
  "redo": () => edit((e) => e.redo()),
  "delete": removeSelected,
  "check": check,
  "solve": solve,
  "stop-solving": stopSolving,
  "play": testPlay,
  "take-wall": () => edit((e) => e.takeWall()),
};

// Keys with Strg (or the Mac's Cmd) and the keys the desktop editor takes without it.
function key(e) {
  if ($("ask-save").open) return;  // the question's own keys
  const ctrl = e.ctrlKey || e.metaKey;
  const k = e.key.toLowerCase();
  const command = ctrl ? {n: "new", o: "open", s: "save", l: "link", y: "redo",
    z: e.shiftKey ? "redo" : "undo"}[k] : {delete: "delete", f9: "play", escape: "stop-solving"}[k];
  if (command) {
    e.preventDefault();
    COMMANDS[command]();
    return;
  }
  const arrows = {arrowleft: [-1, 0], arrowright: [1, 0], arrowup: [0, -1], arrowdown: [0, 1]};
  if (!ctrl && arrows[k] && document.activeElement === view.canvas && view.selected >= 0) {
    e.preventDefault();
    const step = e.shiftKey ? state.step : 1;
    edit((engine) => engine.move(view.selected, arrows[k][0] * step, arrows[k][1] * step));
  }
}

// ---- Start ------------------------------------------------------------------------------------

// The level in the window's room below the commands and above the lines of the footer, with the
// list of problems beside it where both fit side by side, else below it.
function layOut() {
  const main = document.querySelector("main");
  const width = main.clientWidth - 2 * MAIN_PADDING;
  const height = innerHeight - main.getBoundingClientRect().top - 2 * MAIN_PADDING - FOOTER_ROOM;
  view.fit(width - LIST_ROOM >= PICTURE_WIDTH ? width - LIST_ROOM : width, height);
}

async function start() {
  engine = await loadEngine();
  view = new LevelView($("level"), engine, {onSelect: showStatus, onEdit: edit});
  engine.state().sections.forEach((section, i) => {
    const b = document.createElement("button");
    b.type = "button";
    b.addEventListener("click", () => {
      const on = !state.sections[i].on;
      edit((e) => e.section(i, on));
      if (on) view.select(state.sections[i].first);
    });
    $("sections").append(b);
  });
  for (const [command, run] of Object.entries(COMMANDS)) button(command).addEventListener("click", run);
  $("open-file").addEventListener("change", (e) => {
    if (e.target.files.length) openFile(e.target.files[0]);
    e.target.value = "";
  });
  document.addEventListener("dragover", (e) => e.preventDefault());
  document.addEventListener("drop", (e) => {
    e.preventDefault();
    if (e.dataTransfer.files.length) openFile(e.dataTransfer.files[0]);
  });
  document.addEventListener("keydown", key);
  $("show-reach").addEventListener("change", () => view.showReach($("show-reach").checked ? engine.reach() : null));
  addEventListener("resize", layOut);
  addEventListener("hashchange", openHash);
  layOut();

  // A level kept from an earlier visit comes back first; a link then asks before it takes its place.
  const keptLevel = kept();
  if (keptLevel) {
    name = keptLevel.name;
    unsaved = true;
    show(engine.open(keptLevel.bytes));
  } else {
    show(engine.newLevel());
  }
  openHash();
  // The first picture of the level is up: what a measure of the page's start waits for. Then the
  // first search's worker.
  requestAnimationFrame(() => requestAnimationFrame(() => {
    performance.mark("editor-first-frame");
    setTimeout(makeSpareSolver);
  }));
  // The items as the canvas has them, for whoever looks from outside: the page's tests.
  window.korvaloEditor = {items: () => state.items};
  document.body.dataset.ready = "yes";
}

// A level's link opens that level; a code that is no level's says why and leaves the level shown.
async function openHash() {
  if (!location.hash.includes("level=")) return;
  const fault = engine.linkFault(location.href);
  if (fault) {
    tell(fault);
  } else if (await mayReplace()) {
    showLevel(engine.openLink(location.href), NEW_NAME);
  }
}

start();
