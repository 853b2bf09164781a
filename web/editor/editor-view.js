// SPDX-FileCopyrightText: 2026 The Korvalo 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The level on the page's canvas: the engine's picture, the reachable area shaded, red frames
// around the items with faults, and the selected item with its handles. A pointer (mouse, pen or
// finger) selects, drags and resizes; what it does is an edit only once it is let go, and the
// engine says how far an item may go.
import {PICTURE_HEIGHT, PICTURE_WIDTH} from "./editor-engine.js";

const HANDLE_SIDE = 7;  // screen pixels, as the desktop's
const FAULT_RED = "rgb(255, 40, 40)";
const REACH_BLUE = "rgb(80, 160, 255)";

export class LevelView {
  constructor(canvas, engine, {onSelect, onEdit}) {
    this.canvas = canvas;
    this.engine = engine;
    this.onSelect = onSelect;
    this.onEdit = onEdit;
    this.picture = document.createElement("canvas");
    this.picture.width = PICTURE_WIDTH;
    this.picture.height = PICTURE_HEIGHT;
    this.reachLayer = null;
    this.state = null;
    this.selected = -1;
    this.drag = null;
    this.zoom = 1;
    canvas.addEventListener("pointerdown", (e) => this.down(e));
    canvas.addEventListener("pointermove", (e) => this.moveTo(e));
    canvas.addEventListener("pointerup", (e) => this.up(e));
    canvas.addEventListener("pointercancel", () => this.drag && this.cancel());
  }

  // The largest whole zoom at which the level fits the room it has, as the desktop editor opens
  // with; where not even 1x fits, the level is shown smaller, its pixels no longer whole.
  fit(width, height) {
    const zoom = Math.max(1, Math.min(4, Math.floor(width / PICTURE_WIDTH), Math.floor(height / PICTURE_HEIGHT)));
    this.canvas.style.width = Math.floor(Math.min(PICTURE_WIDTH * zoom, width, height * PICTURE_WIDTH / PICTURE_HEIGHT)) + "px";
    if (zoom === this.zoom && this.canvas.width === PICTURE_WIDTH * zoom) return;
    this.zoom = zoom;
    this.canvas.width = PICTURE_WIDTH * zoom;
    this.canvas.height = PICTURE_HEIGHT * zoom;
    this.draw();
  }

  show(state, reach) {
    this.state = state;
    this.picture.getContext("2d").putImageData(this.engine.picture(), 0, 0);
    this.showReach(reach);
    if (this.selected >= 0 && !this.item(this.selected)) this.select(-1);
    this.draw();
  }

  // One shade over the union of the places, however many of them overlap.
  showReach(places) {
    this.reachLayer = null;
    if (places && places.length) {
      this.reachLayer = document.createElement("canvas");
      this.reachLayer.width = PICTURE_WIDTH;
      this.reachLayer.height = PICTURE_HEIGHT;
      const g = this.reachLayer.getContext("2d");
      g.fillStyle = REACH_BLUE;
      const side = this.state.figure;
      for (let i = 0; i < places.length; i += 2) g.fillRect(places[i], places[i + 1], side, side);
    }
    this.draw();
  }

  item(index) {
    return this.state && this.state.items.find((item) => item.index === index);
  }

  select(index) {
    if (index === this.selected) return;
    this.selected = index;
    this.draw();
    this.onSelect(index);
  }

  // The level's pixel under a pointer, whatever size the canvas is shown at.
  toLevel(e) {
    const r = this.canvas.getBoundingClientRect();
    return [Math.floor((e.clientX - r.left) * PICTURE_WIDTH / r.width),
      Math.floor((e.clientY - r.top) * PICTURE_HEIGHT / r.height)];
  }

  // Small things lie over large ones: the engine lists the items in the order a pointer takes them.
  itemAt([x, y]) {
    const hit = this.state.items.find(({bounds: [l, t, w, h]}) => x >= l && x < l + w && y >= t && y < t + h);
    return hit ? hit.index : -1;
  }

  // The eight handles of the selected wall: which edges each moves, and its box in level pixels.
  handles(bounds) {
    const item = this.item(this.selected);
    if (!item || !item.wall) return [];
    const [l, t, w, h] = bounds;
    const half = HANDLE_SIDE / 2 / this.screenScale();
    const xs = [l, l + w / 2, l + w], ys = [t, t + h / 2, t + h];
    const out = [];
    for (let row = 0; row < 3; ++row) {
      for (let col = 0; col < 3; ++col) {
        if (row === 1 && col === 1) continue;
        out.push({edges: {left: col === 0, top: row === 0, right: col === 2, bottom: row === 2},
          box: [xs[col] - half, ys[row] - half, 2 * half, 2 * half]});
      }
    }
    return out;
  }

  // Screen pixels to a level pixel, as the canvas is shown.
  screenScale() {
    return this.canvas.getBoundingClientRect().width / PICTURE_WIDTH || 1;
  }

  down(e) {
    if (!this.state || (e.pointerType === "mouse" && e.button !== 0)) return;
    const at = this.toLevel(e);
    this.canvas.focus({preventScroll: true});
    const selected = this.item(this.selected);
    const handle = selected && this.handles(selected.bounds).find(({box: [l, t, w, h]}) =>
      at[0] >= l && at[0] < l + w && at[1] >= t && at[1] < t + h);
    if (!handle) this.select(this.itemAt(at));
    const item = this.item(this.selected);
    if (!item) return;
    this.canvas.setPointerCapture(e.pointerId);
    this.drag = {from: at, to: at, bounds: item.bounds, edges: handle ? handle.edges : null};
    e.preventDefault();
  }

  // The level laid out as the drag would leave it, as the desktop shows it.
  moveTo(e) {
    if (!this.drag) return;
    const to = this.toLevel(e);
    if (to[0] === this.drag.to[0] && to[1] === this.drag.to[1]) return;
    this.drag.to = to;
    const {from, edges} = this.drag;
    if (edges) this.engine.previewWall(this.selected, this.dragRect());
    else this.engine.previewMove(this.selected, to[0] - from[0], to[1] - from[1]);
    this.showPicture();
  }

  showPicture() {
    this.picture.getContext("2d").putImageData(this.engine.picture(), 0, 0);
    this.draw();
  }

  up(e) {
    if (!this.drag) return;
    this.drag.to = this.toLevel(e);
    const {from, to, edges} = this.drag;
    const dx = to[0] - from[0], dy = to[1] - from[1];
    const rect = this.dragRect();
    this.drag = null;
    if (dx || dy) {
      this.onEdit(edges ? (engine) => engine.setWall(this.selected, rect)
        : (engine) => engine.move(this.selected, dx, dy));
    } else {
      this.cancel();
    }
  }

  // Back where it started: the level as it is.
  cancel() {
    this.drag = null;
    this.engine.paintLevel();
    this.showPicture();
  }

  // Where the dragged item would go: a move as far as the engine lets it, a handle moving the
  // edges it sits on, a wall keeping at least one pixel each way.
  dragRect() {
    const {from, to, bounds: [l, t, w, h], edges} = this.drag;
    const dx = to[0] - from[0], dy = to[1] - from[1];
    if (!edges) {
      const [mx, my] = this.engine.allowedMove(this.selected, dx, dy);
      return [l + mx, t + my, w, h];
    }
    let left = l, top = t, right = l + w, bottom = t + h;
    if (edges.left) left = Math.min(left + dx, right - 1);
    if (edges.right) right = Math.max(right + dx, left + 1);
    if (edges.top) top = Math.min(top + dy, bottom - 1);
    if (edges.bottom) bottom = Math.max(bottom + dy, top + 1);
    return [left, top, right - left, bottom - top];
  }

  draw() {
    const g = this.canvas.getContext("2d");
    const z = this.zoom;
    g.imageSmoothingEnabled = false;
    g.setTransform(1, 0, 0, 1, 0, 0);
    g.drawImage(this.picture, 0, 0, PICTURE_WIDTH * z, PICTURE_HEIGHT * z);
    if (!this.state) return;
    if (this.reachLayer) {
      g.globalAlpha = 0.35;
      g.drawImage(this.reachLayer, 0, 0, PICTURE_WIDTH * z, PICTURE_HEIGHT * z);
      g.globalAlpha = 1;
    }
    g.setTransform(z, 0, 0, z, 0, 0);
    g.strokeStyle = FAULT_RED;
    g.lineWidth = 3 / z;
    for (const index of this.faulty()) {
      const [l, t, w, h] = this.item(index).bounds;
      g.strokeRect(l - 2, t - 2, w + 4, h + 4);
    }
    const selected = this.item(this.selected);
    if (!selected) return;
    const bounds = this.drag ? this.dragRect() : selected.bounds;
    g.setLineDash([3 / z, 3 / z]);
    g.lineWidth = 1 / z;
    g.strokeStyle = "#fff";
    g.strokeRect(bounds[0] - 0.5 / z, bounds[1] - 0.5 / z, bounds[2] + 1 / z, bounds[3] + 1 / z);
    g.setLineDash([]);
    g.fillStyle = "#fff";
    g.strokeStyle = "#000";
    for (const {box: [l, t, w, h]} of this.handles(bounds)) {
      g.fillRect(l, t, w, h);
      g.strokeRect(l, t, w, h);
    }
  }

  // The items the check finds a fault in, each once.
  faulty() {
    const items = new Set();
    for (const p of this.state.problems) if (p.fault && this.item(p.item)) items.add(p.item);
    return items;
  }
}
