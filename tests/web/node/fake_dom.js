// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// Just enough of a browser's document for the page's modules to run under
// Node: elements in a tree, attributes, the focus, events that bubble, modal
// dialogs. Layout and drawing are not there; tests that need them use a browser.
"use strict";

const fs = require("node:fs");
const path = require("node:path");
const vm = require("node:vm");
const { spawnSync } = require("node:child_process");

const ROOT = path.join(__dirname, "..", "..", "..");

class FakeEvent {
  constructor(type, init) {
    Object.assign(this, { bubbles: true, cancelable: true, key: "", code: "", shiftKey: false, ctrlKey: false,
                          metaKey: false, altKey: false, repeat: false }, init || {});
    this.type = type;
    this.defaultPrevented = false;
    this.stopped = false;
  }
  preventDefault() { if (this.cancelable) this.defaultPrevented = true; }
  stopPropagation() { this.stopped = true; }
}

class Listeners {
  constructor() { this.listeners = []; }
  addEventListener(type, fn, options) {
    const capture = options === true || !!(options && options.capture);
    this.listeners.push({ type: type, fn: fn, capture: capture });
  }
  removeEventListener(type, fn, options) {
    const capture = options === true || !!(options && options.capture);
    this.listeners = this.listeners.filter(function (l) {
      return !(l.type === type && l.fn === fn && l.capture === capture);
    });
  }
  fire(event, capture) {
    for (const l of this.listeners.slice())
      if (l.type === event.type && l.capture === capture && !event.stopped) l.fn.call(this, event);
  }
}

class FakeElement extends Listeners {
  constructor(doc, tag) {
    super();
    this.ownerDocument = doc;
    this.tagName = tag.toUpperCase();
    this.children = [];
    this.parentElement = null;
    this.attributes = new Map();
    this.dataset = {};
    const style = { setProperty: function (name, value) { style[name] = value; } };
    this.style = style;
    const names = new Set();
    this.classList = {
      add: function (...n) { n.forEach(function (x) { names.add(x); }); },
      remove: function (...n) { n.forEach(function (x) { names.delete(x); }); },
      contains: function (n) { return names.has(n); },
      toggle: function (n, on) {
        if (on === undefined) on = !names.has(n);
        if (on) names.add(n); else names.delete(n);
        return on;
      },
    };
    Object.defineProperty(this, "className", {
      get: function () { return Array.from(names).join(" "); },
      set: function (v) { names.clear(); String(v).split(/\s+/).filter(Boolean).forEach(function (x) { names.add(x); }); },
    });
    this.hidden = false;
    this.disabled = false;
    this.inert = false;
    this.tabIndex = tag === "button" ? 0 : -1;
    this.id = "";
    // Setting a text takes the element's children away, as in a browser.
    let text = "";
    Object.defineProperty(this, "textContent", {
      get: function () { return text; },
      set: function (v) {
        for (const child of this.children) child.parentElement = null;
        this.children = [];
        text = String(v);
      },
    });
    this.innerHTML = "";
    this.open = false;
    // Nothing scrolls unless a test gives an element room; `computed` holds
    // what getComputedStyle tells of it (overflowX).
    this.scrollWidth = 0;
    this.clientWidth = 0;
    this.scrollLeft = 0;
    this.computed = {};
  }
  get isConnected() {
    let e = this;
    while (e.parentElement) e = e.parentElement;
    return e === this.ownerDocument.documentElement;
  }
  append(...elements) { for (const e of elements) this.appendChild(e); }
  appendChild(e) {
    if (e.parentElement) e.remove();
    e.parentElement = this;
    this.children.push(e);
    return e;
  }
  remove() {
    const parent = this.parentElement;
    if (!parent) return;
    parent.children.splice(parent.children.indexOf(this), 1);
    this.parentElement = null;
    const doc = this.ownerDocument;
    if (doc.activeElement && this.contains(doc.activeElement)) doc.activeElement = doc.body;
  }
  contains(e) {
    for (; e; e = e.parentElement) if (e === this) return true;
    return false;
  }
  setAttribute(name, value) { this.attributes.set(name, String(value)); }
  getAttribute(name) { return this.attributes.has(name) ? this.attributes.get(name) : null; }
  removeAttribute(name) { this.attributes.delete(name); }
  hasAttribute(name) { return this.attributes.has(name); }
  querySelectorAll(tag) {
    const found = [];
    const walk = function (e) {
      for (const c of e.children) {
        if (c.tagName === tag.toUpperCase()) found.push(c);
        walk(c);
      }
    };
    walk(this);
    return found;
  }
  querySelector(tag) { return this.querySelectorAll(tag)[0] || null; }
  dispatchEvent(event) {
    event.target = this;
    const chain = [];
    for (let e = this; e; e = e.parentElement) chain.push(e);
    chain.push(this.ownerDocument);
    for (const e of chain.slice().reverse()) e.fire(event, true);
    for (const e of chain) {
      e.fire(event, false);
      if (!event.bubbles) break;
    }
    return !event.defaultPrevented;
  }
  // Focus as a browser gives it: not to a disabled, hidden or detached element.
  focus() {
    const doc = this.ownerDocument;
    if (this.disabled || !this.isConnected || doc.activeElement === this) return;
    for (let e = this; e; e = e.parentElement) if (e.hidden || e.inert) return;
    doc.activeElement = this;
    this.dispatchEvent(new FakeEvent("focusin", { cancelable: false }));
  }
  click() {
    if (this.disabled) return;
    this.dispatchEvent(new FakeEvent("click"));
  }
  showModal() { this.open = true; this.ownerDocument.topLayer.push(this); }
  show() { this.open = true; }
  close() {
    this.open = false;
    const layer = this.ownerDocument.topLayer;
    if (layer.includes(this)) layer.splice(layer.indexOf(this), 1);
  }
}

class FakeDocument extends Listeners {
  constructor() {
    super();
    this.documentElement = new FakeElement(this, "html");
    this.body = new FakeElement(this, "body");
    this.documentElement.appendChild(this.body);
    this.scrollingElement = this.documentElement;
    this.activeElement = this.body;
    this.topLayer = [];
    this.fullscreenElement = null;
    this.fullscreenEnabled = true;
    this.selected = "";
    this.clipboard = null;
    this.refuseCopy = false;
  }
  createElement(tag) { return new FakeElement(this, tag); }
  getElementById(id) {
    const walk = function (e) {
      if (e.id === id) return e;
      for (const c of e.children) {
        const f = walk(c);
        if (f) return f;
      }
      return null;
    };
    return walk(this.documentElement);
  }
  exitFullscreen() { return Promise.resolve(); }
  // The copy a click or a key makes: a copy event whose data the page may
  // set, as the browser's own; `refuseCopy` is an engine that will not copy.
  execCommand(command) {
    if (command !== "copy" || this.refuseCopy) return false;
    const data = new Map();
    const event = new FakeEvent("copy", { clipboardData: { setData: function (type, value) { data.set(type, value); } } });
    (this.activeElement || this.body).dispatchEvent(event);
    this.clipboard = event.defaultPrevented ? data : new Map([["text/plain", this.selected]]);
    return true;
  }
  // A key pressed where the focus is.
  key(init) {
    const event = new FakeEvent("keydown", init);
    (this.activeElement || this.body).dispatchEvent(event);
    return event;
  }
}

// The enums and constants the page shares with the program, as the page
// builder writes them. Its reading of the C++ headers needs only Python 3's
// standard library: BREMORA_PYTHON names the interpreter (ctest passes the one
// CMake found), any python3 on PATH does otherwise.
function sharedConstants() {
  const python = process.env.BREMORA_PYTHON || "python3";
  const run = spawnSync(python, ["-c",
    "import sys, pathlib; sys.path.insert(0, sys.argv[1]); " +
    "from page_constants import shared_script, drawing_rules_from; " +
    "rules = drawing_rules_from(pathlib.Path(sys.argv[3]).read_text(encoding='utf-8')); " +
    "print(shared_script(pathlib.Path(sys.argv[2]), rules, [pathlib.Path(p) for p in sys.argv[4:]]))",
    path.join(ROOT, "web"), path.join(ROOT, "web", "Dom.h"), path.join(ROOT, "core", "DrawingRules.h"),
    path.join(ROOT, "core", "Scale.h"), path.join(ROOT, "core", "MagnifyKeys.h")], { encoding: "utf-8" });
  if (run.error) {
    throw new Error("The page's module tests need Python 3 to read the constants the page shares with the " +
                    "program, and could not start \"" + python + "\" (" + run.error.code + "): install python3 " +
                    "or name one in BREMORA_PYTHON.");
  }
  if (run.status !== 0) {
    throw new Error("web/page_constants.py, run by " + python + ", failed:\n" + run.stderr);
  }
  return run.stdout;
}
let constants = null;

// The page's modules run in a fresh document, as the page runs them: one
// script, in the given order. `modal`: whether the browser has showModal.
function loadPage(modules, options) {
  const modal = !options || options.modal !== false;
  const document = new FakeDocument();
  const desk = document.createElement("main");
  desk.id = "desk";
  const spoken = document.createElement("div");
  spoken.id = "spoken";
  document.body.append(desk, spoken);
  if (options && options.refuseFullscreen) document.fullscreenEnabled = false;
  document.documentElement.requestFullscreen = function () { return Promise.resolve(); };
  const frames = [];
  const window = new Listeners();
  const context = {
    document: document, window: window, console: console,
    requestAnimationFrame: function (fn) { frames.push(fn); return frames.length; },
    setTimeout: setTimeout, clearTimeout: clearTimeout, Promise: Promise,
    BremoraAssets: { pictures: {}, dense: {}, redrawn: [], fonts: [] },
    getComputedStyle: function (e) { return Object.assign({ overflowX: "visible" }, e && e.computed); },
    Element: FakeElement,
  };
  // The screen's density as the page opens (`density`), which a test may change after.
  if (options && options.density) window.devicePixelRatio = options.density;
  if (modal) context.HTMLDialogElement = function HTMLDialogElement() {};
  if (modal) context.HTMLDialogElement.prototype.showModal = function () {};
  context.window.document = document;
  context.window.getSelection = function () {
    return { isCollapsed: document.selected === "", toString: function () { return document.selected; } };
  };
  // The asynchronous clipboard, which a test may refuse.
  context.navigator = { clipboard: { written: [], refuse: false,
                                     write: function (items) {
                                       if (this.refuse) return Promise.reject(new Error("NotAllowedError"));
                                       this.written.push(items);
                                       return Promise.resolve();
                                     } } };
  context.ClipboardItem = function ClipboardItem(parts) { this.parts = parts; };
  context.Blob = function Blob(parts, options) { this.text = parts.join(""); this.type = options.type; };
  if (constants === null) constants = sharedConstants();
  vm.createContext(context);
  const source = modules.map(function (name) {
    return fs.readFileSync(path.join(ROOT, "web", "page", name), "utf-8").replace(/^"use strict";$/m, "");
  }).join("\n");
  // Constants as the page declares them, reachable from the test as well.
  vm.runInContext(constants.replace(/^const (\w+) =/gm, "var $1 =") + source, context);
  context.frames = frames;
  return context;
}

// The page's interaction modules together, as main.js puts them, round a
// program that only records what it is asked: clicks, magnify steps, key
// presses, closes, run controls. It takes as a magnify key any press with
// Ctrl that types "=", and as run keys Alt+K, Alt+L and Ctrl+C.
function openPage(options) {
  const ctx = loadPage(["reach.js", "windows.js", "boxes.js", "captions.js", "pictures.js", "tapareas.js",
                        "spoken.js", "controls.js", "zoom.js", "run.js", "input.js", "endings.js"], options);
  const asked = { clicks: [], magnify: [], keys: [], closed: [], run: [], said: [] };
  let zoom = null;
  const page = {
    desk: ctx.document.getElementById("desk"), windows: new Map(), controls: new Map(), ended: false,
    scale: 1, lineWidth: 1, strip: null, started: true, spokenRegion: ctx.document.getElementById("spoken"),
    program: {
      click: function (id) { asked.clicks.push(id); },
      tick: function () {},
      closed: function (formId) { asked.closed.push(formId); },
      viewport: function () {},
      magnify: function (direction) { asked.magnify.push(direction); },
      magnifyKey: function (press) {
        asked.keys.push(press);
        return press.control && press.character === 0x3d;
      },
      // Alt+K, Alt+L, Ctrl+C, by the character, as the program's rule reads them.
      runKey: function (press) {
        const c = String.fromCodePoint(press.character || 32).toLowerCase();
        if (press.alt && !press.control) return c === "k" ? 1 : c === "l" ? 2 : 0;
        return press.control && !press.alt && c === "c" ? 3 : 0;
      },
      pause: function () { asked.run.push("pause"); },
      nextDay: function () { asked.run.push("day"); },
      copyValues: function () { asked.run.push("copy"); },
    },
    announce: function (said) { asked.said.push(said); },
    onWindowsChanged: function () { zoom.follow(); },
    clocks: { stop: function () {}, stopAll: function () {} },
  };
  const measure = {
    metrics: function () { return { height: 15 }; },
    width: function (font, text) { return text.length * 7; },
  };
  page.windowsModule = ctx.BremoraWindows(page);
  const boxes = ctx.BremoraBoxes();
  page.controlsModule = ctx.BremoraControls(page, boxes, ctx.BremoraCaptions(page, measure, boxes),
                                            ctx.BremoraPictures(page, {}), ctx.BremoraTapAreas(page, boxes, ctx.BremoraReach()));
  zoom = ctx.BremoraZoom(page);
  const run = ctx.BremoraRun(page);
  ctx.BremoraInput(page);
  const endings = ctx.BremoraEndings(page);
  let nextId = 1;
  // A window of buttons named in their tab order, shown as the program shows it.
  function window(formId, name, main, buttons) {
    page.windowsModule.openWindow(formId, name, name, main, 400, 300, "#ccc", "");
    const ids = {};
    buttons.forEach(function (button, tab) {
      const id = nextId++;
      page.controlsModule.addControl(id, formId, 0, ctx.Kind.Button, button, -1, 1, tab, "12px sans");
      ids[button] = id;
    });
    page.windowsModule.showWindow(formId, true);
    return ids;
  }
  function element(id) { return page.controls.get(id).el; }
  function focusedName() {
    const e = ctx.document.activeElement;
    if (!e) return null;
    if (e.dataset.control) return e.dataset.control;
    return e.getAttribute("aria-label") || e.tagName;
  }
  return { ctx: ctx, document: ctx.document, page: page, asked: asked, zoom: zoom, run: run, endings: endings,
           window: window, element: element, focusedName: focusedName };
}

module.exports = { loadPage: loadPage, openPage: openPage, FakeEvent: FakeEvent };
