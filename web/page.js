// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The page side of the browser toolkit: the program (WebAssembly) calls these
// functions to build and change its windows, and the page calls the program
// back for clicks, clock ticks and closed windows. Element ids are the
// program's; one CSS pixel stands for 15 twips.
"use strict";

var BremoraPage = (function () {
  const desk = document.getElementById("desk");
  const spokenRegion = document.getElementById("spoken");
  const FAMILY = "Bremora Sans";

  // The bundled font, registered from the data in this file before the
  // program starts, so that the first frame already measures with it.
  const faces = BremoraAssets.fonts.map(function (face) {
    const text = atob(face.data);
    const bytes = new Uint8Array(text.length);
    for (let i = 0; i < text.length; i++) bytes[i] = text.charCodeAt(i);
    const font = new FontFace(FAMILY, bytes.buffer, { weight: face.weight, style: face.style });
    document.fonts.add(font);
    return font;
  });
  const fontsReady = Promise.all(faces.map(function (font) { return font.load(); }));
  function fontsLoaded() {
    return faces.every(function (font) { return font.status === "loaded"; });
  }

  const controls = new Map(); // id -> control record
  const windows = new Map();  // form id -> window record
  const timers = new Map();   // id -> running clock
  let ended = false;

  // ---- Text measurement, as the desktop draws captions.
  const measurer = document.createElement("canvas").getContext("2d");
  const metricsByFont = new Map();

  const widths = new Map();
  function width(font, text) {
    const key = font + "|" + text;
    let w = widths.get(key);
    if (w === undefined) {
      if (measurer.font !== font) measurer.font = font;
      w = measurer.measureText(text).width;
      widths.set(key, w);
    }
    return w;
  }

  // Whole-pixel ascent and descent, as the desktop font engine gives them.
  function metrics(font) {
    let m = metricsByFont.get(font);
    if (!m) {
      measurer.font = font;
      const probe = measurer.measureText("Hg");
      const ascent = Math.ceil(probe.fontBoundingBoxAscent);
      const descent = Math.ceil(probe.fontBoundingBoxDescent);
      m = { ascent: ascent, descent: descent, height: ascent + descent };
      metricsByFont.set(font, m);
    }
    return m;
  }

  // Breaks a caption at blanks into lines no wider than the box; a word wider
  // than the box keeps a line of its own. The blanks that end a line are not
  // counted, except on the last line: the layouts end some captions with
  // blanks to shift their text.
  function wrap(font, text, boxWidth) {
    const pieces = text.match(/ +|[^ ]+ */g) || [];
    const lines = [];
    let current = null;
    for (const piece of pieces) {
      if (current === null) {
        current = piece;
        continue;
      }
      const word = piece.replace(/ +$/, "");
      if (width(font, current + word) <= boxWidth) {
        current += piece;
      } else {
        lines.push(current);
        current = piece;
      }
    }
    if (current !== null) lines.push(current);
    return lines.map(function (line, i) {
      const last = i === lines.length - 1;
      return { text: line, width: width(font, last ? line : line.replace(/ +$/, "")) };
    });
  }

  function lineElement(text, x, y, lineHeight) {
    const span = document.createElement("span");
    span.className = "line";
    span.textContent = text;
    span.style.left = x + "px";
    span.style.top = y + "px";
    span.style.lineHeight = lineHeight + "px";
    return span;
  }

  // Lines placed in the box (x, y, w, h) by the alignment: 0 left, 1 right, 2 centre.
  function drawLines(holder, font, text, box, align, centreVertically) {
    holder.textContent = "";
    if (text === "") return;
    const m = metrics(font);
    const lines = wrap(font, text, box.w);
    let y = box.y;
    if (centreVertically) y += (box.h - m.height * lines.length) / 2;
    for (const line of lines) {
      let x = box.x;
      if (align === 2) x += (box.w - line.width) / 2;
      else if (align === 1) x += box.w - line.width;
      holder.appendChild(lineElement(line.text, Math.round(x), Math.round(y), m.height));
      y += m.height;
    }
  }

  // Each word centred on its own place, kept inside the label.
  function drawWordsAt(holder, font, text, centres, boxWidth) {
    holder.textContent = "";
    const m = metrics(font);
    const words = text.split(" ").filter(function (w) { return w !== ""; });
    for (let i = 0; i < words.length && i < centres.length; i++) {
      const w = width(font, words[i]);
      let x = centres[i] / 15 - w / 2;
      x = Math.min(Math.max(x, 0), Math.max(0, boxWidth - w));
      holder.appendChild(lineElement(words[i], Math.round(x), 0, m.height));
    }
  }

  // ---- Windows.

  function openWindow(formId, name, title, main, w, h, background, icon) {
    const client = document.createElement("div");
    client.className = "client" + (main ? " main" : "");
    client.dataset.form = name;
    client.style.width = w + "px";
    client.style.height = h + "px";
    client.style.background = background;
    const record = { client: client, main: main, root: client, opener: null };
    if (main) {
      client.setAttribute("role", "region");
      client.setAttribute("aria-label", title);
    } else {
      const dialog = document.createElement("dialog");
      dialog.className = "window";
      const bar = document.createElement("div");
      bar.className = "titlebar";
      const img = document.createElement("img");
      img.alt = "";
      img.src = BremoraAssets.pictures[icon] || "";
      const caption = document.createElement("span");
      caption.className = "caption";
      caption.id = "title-" + formId;
      caption.textContent = title;
      const close = document.createElement("button");
      close.className = "close";
      close.type = "button";
      close.tabIndex = -1;
      close.textContent = "×";
      close.setAttribute("aria-label", "Fermer");
      close.title = "Fermer";
      close.addEventListener("click", function () { dialog.close(); });
      bar.append(img, caption, close);
      dialog.append(bar, client);
      dialog.setAttribute("aria-labelledby", caption.id);
      // Closing by the close box or Esc unloads the window; the program is
      // told once the dialog has gone.
      dialog.addEventListener("close", function () {
        if (!ended && windows.has(formId)) Module._bremora_closed(formId);
      });
      record.root = dialog;
    }
    windows.set(formId, record);
  }

  function showWindow(formId, modal) {
    const record = windows.get(formId);
    if (!record || ended) return;
    desk.appendChild(record.root);
    if (!record.main) {
      record.opener = document.activeElement;
      if (modal) record.root.showModal();
      else record.root.show();
    }
  }

  function closeWindow(formId) {
    const record = windows.get(formId);
    if (!record) return;
    windows.delete(formId);
    for (const [id, c] of controls) if (c.formId === formId) { stopTimer(id); controls.delete(id); }
    if (record.root.open) record.root.close();
    record.root.remove();
    // The keyboard goes back to the button that opened the window.
    if (record.opener && record.opener.isConnected) record.opener.focus();
  }

  function focusFirst(formId) {
    const record = windows.get(formId);
    if (!record) return;
    let first = null;
    for (const c of controls.values()) {
      if (c.formId !== formId || c.kind !== 0 || !isSeen(c.el, record.client)) continue;
      if (!first || c.el.tabIndex < first.el.tabIndex) first = c;
    }
    if (first) first.el.focus();
  }

  // Tab goes round the buttons of the window that takes input, as in a
  // desktop window, instead of leaving for the browser's own bar.
  document.addEventListener("keydown", function (event) {
    if (event.key !== "Tab" || ended) return;
    let active = null;
    for (const [formId, record] of windows)
      if (record.main ? active === null : record.root.open) active = formId;
    if (active === null) return;
    const client = windows.get(active).client;
    const buttons = [];
    for (const c of controls.values())
      if (c.formId === active && c.kind === 0 && isSeen(c.el, client)) buttons.push(c.el);
    if (buttons.length === 0) return;
    buttons.sort(function (a, b) { return a.tabIndex - b.tabIndex; });
    const here = buttons.indexOf(document.activeElement);
    if (!event.shiftKey && (here === -1 || here === buttons.length - 1)) {
      event.preventDefault();
      buttons[0].focus();
    } else if (event.shiftKey && (here === -1 || here === 0)) {
      event.preventDefault();
      buttons[buttons.length - 1].focus();
    }
  });

  function isSeen(el, client) {
    for (let e = el; e && e !== client; e = e.parentElement) if (e.hidden) return false;
    return true;
  }

  // ---- Controls. Kinds: 0 button, 1 label, 2 image, 3 frame, 4 shape.

  function addControl(id, formId, parentId, kind, name, index, z, tab, font, align, autoSize, centres) {
    const record = windows.get(formId);
    const parent = parentId ? controls.get(parentId).el : record.client;
    let el;
    const c = { id: id, formId: formId, kind: kind, font: font, align: align, autoSize: autoSize,
                centres: centres, caption: "", box: { x: 0, y: 0, w: 0, h: 0 } };
    switch (kind) {
      case 0:
        el = document.createElement("button");
        el.type = "button";
        el.className = "ctl";
        c.holder = document.createElement("span");
        c.holder.className = "lines";
        c.holder.setAttribute("aria-hidden", "true");
        el.appendChild(c.holder);
        el.tabIndex = tab >= 0 ? tab + 1 : 0;
        el.addEventListener("click", function () { if (!ended) Module._bremora_click(id); });
        // Enter clicks the focused button like Space, once.
        el.addEventListener("keydown", function (event) {
          if (event.key === "Enter") { event.preventDefault(); if (!event.repeat) el.click(); }
        });
        break;
      case 2:
        el = document.createElement("img");
        el.className = "ctl image";
        el.alt = "";
        el.draggable = false;
        break;
      case 3:
        el = document.createElement("div");
        el.className = "ctl frame";
        c.dark = document.createElement("div");
        c.dark.className = "edge";
        c.light = document.createElement("div");
        c.light.className = "edge light";
        c.title = document.createElement("span");
        c.title.className = "title";
        el.append(c.dark, c.light, c.title);
        break;
      default:
        el = document.createElement("div");
        el.className = "ctl " + (kind === 1 ? "label" : "shape");
        c.holder = el;
        if (kind === 1) {
          c.holder = document.createElement("span");
          c.holder.setAttribute("aria-hidden", "true");
          c.said = document.createElement("span");
          c.said.className = "unseen";
          el.append(c.holder, c.said);
        }
        break;
    }
    el.style.font = font;
    el.style.zIndex = z;
    el.dataset.control = name;
    if (index >= 0) el.dataset.index = index;
    c.el = el;
    controls.set(id, c);
    parent.appendChild(el);
  }

  function setBox(id, x, y, w, h) {
    const c = controls.get(id);
    if (!c) return;
    c.box = { x: x, y: y, w: w, h: h };
    placeAndDraw(c);
  }

  function setBoxStyle(el, x, y, w, h) {
    el.style.left = x + "px";
    el.style.top = y + "px";
    el.style.width = Math.max(0, w) + "px";
    el.style.height = Math.max(0, h) + "px";
  }

  function placeAndDraw(c) {
    let { x, y, w, h } = c.box;
    if (c.kind === 1 && c.autoSize) {
      // A label sized to its text keeps its right edge or centre when it grows.
      const m = metrics(c.font);
      const tw = Math.ceil(width(c.font, c.caption));
      if (c.align === 1) x = x + w - tw;
      else if (c.align === 2) x = Math.trunc((x + (x + w - 1)) / 2) - Math.trunc(tw / 2);
      w = tw;
      h = m.height;
    }
    setBoxStyle(c.el, x, y, w, h);
    // Moving a control leaves its drawing as it is.
    if (c.drawn && c.drawn.w === w && c.drawn.h === h && c.drawn.caption === c.caption) return;
    c.drawn = { w: w, h: h, caption: c.caption };
    drawCaption(c, w, h);
  }

  function drawCaption(c, w, h) {
    switch (c.kind) {
      case 0:
        drawLines(c.holder, c.font, c.caption, { x: 2, y: 2, w: w - 6, h: h - 6 }, 2, true);
        break;
      case 1:
        if (c.centres.length) drawWordsAt(c.holder, c.font, c.caption, c.centres, w);
        else drawLines(c.holder, c.font, c.caption, { x: 0, y: 0, w: w, h: h }, c.align, false);
        break;
      case 3: {
        // The border runs through the middle of the caption's line.
        const m = metrics(c.font);
        const top = c.caption === "" ? 0 : Math.trunc(m.height / 2);
        setBoxStyle(c.dark, 0, top, w - 1, h - top - 1);
        setBoxStyle(c.light, 1, top + 1, w - 1, h - top - 1);
        c.title.textContent = c.caption;
        c.title.hidden = c.caption === "";
        const tw = width(c.font, c.caption);
        c.title.style.left = "6px";
        c.title.style.top = "0px";
        c.title.style.padding = "0 2px";
        c.title.style.lineHeight = m.height + "px";
        c.title.style.width = Math.ceil(tw) + "px";
        c.title.style.background = "inherit";
        break;
      }
      default:
        break;
    }
  }

  function setCaption(id, text) {
    const c = controls.get(id);
    if (!c) return;
    c.caption = text;
    placeAndDraw(c);
  }

  function setVisible(id, visible) {
    const c = controls.get(id);
    if (c) c.el.hidden = !visible;
  }

  function setColours(id, back, fore, mid, border) {
    const c = controls.get(id);
    if (!c) return;
    c.el.style.background = back;
    c.el.style.color = fore;
    if (mid) c.el.style.setProperty("--mid", mid);
    if (border) c.el.style.border = "1px solid " + border;
    if (c.kind === 3) c.title.style.color = fore;
  }

  function setPicture(id, file) {
    const c = controls.get(id);
    if (!c) return;
    if (file) c.el.src = BremoraAssets.pictures[file];
    else c.el.removeAttribute("src");
    // Where a denser drawing is carried, the browser takes it on a dense
    // screen and reduces it smoothly in between, as the desktop does.
    const dense = file && BremoraAssets.dense[file];
    if (dense) c.el.srcset = BremoraAssets.pictures[file] + " 1x, " + dense + " 2x";
    else c.el.removeAttribute("srcset");
    c.el.classList.toggle("dense", !!dense);
    c.el.style.visibility = file ? "" : "hidden";
  }

  // Roles: 0 button, 1 text, 2 picture, 3 chart, 4 group, 5 read with another.
  function setSpoken(id, role, name, description) {
    const c = controls.get(id);
    if (!c) return;
    const el = c.el;
    if (role === 5) {
      el.setAttribute("aria-hidden", "true");
      if (c.said) c.said.textContent = "";
      return;
    }
    el.removeAttribute("aria-hidden");
    if (description) el.setAttribute("aria-description", description);
    else el.removeAttribute("aria-description");
    switch (c.kind) {
      case 0:
        el.setAttribute("aria-label", name);
        break;
      case 2:
        el.alt = name;
        if (role === 3) el.setAttribute("aria-roledescription", "graphique");
        break;
      case 3:
        el.setAttribute("role", "group");
        el.setAttribute("aria-label", name);
        break;
      case 1:
        c.said.textContent = name;
        break;
      default:
        if (name) {
          el.setAttribute("role", role === 3 ? "img" : "note");
          el.setAttribute("aria-label", name);
        }
        break;
    }
  }

  function announce(text) {
    spokenRegion.textContent = "";
    setTimeout(function () { spokenRegion.textContent = text; }, 50);
  }

  // ---- Work done ahead while the pupil reads the menu.
  function prepareCaption(font, text) {
    metrics(font);
    width(font, text);
    for (const word of text.split(" ")) if (word) width(font, word);
  }

  const decoded = new Set();
  function preparePicture(file) {
    if (decoded.has(file) || !BremoraAssets.pictures[file]) return;
    decoded.add(file);
    const img = new Image();
    img.src = BremoraAssets.pictures[file];
    if (img.decode) img.decode().catch(function () {});
  }

  // ---- Clocks: each tick is due a whole number of intervals after the
  // start, so lateness does not add up; a tick missed while a handler ran is
  // delivered once, at once, never piled up.
  function startTimer(id, interval) {
    if (timers.has(id) || ended) return;
    const clock = { interval: interval, start: performance.now(), n: 0, handle: 0 };
    timers.set(id, clock);
    schedule(id, clock);
  }

  function schedule(id, clock) {
    clock.n += 1;
    let due = clock.start + clock.n * clock.interval;
    const now = performance.now();
    if (due < now - clock.interval) {
      clock.start = now - clock.n * clock.interval;
      due = now;
    }
    clock.handle = setTimeout(function () {
      if (timers.get(id) !== clock || ended) return;
      Module._bremora_tick(id);
      if (timers.get(id) === clock) schedule(id, clock);
    }, Math.max(0, due - now));
  }

  function stopTimer(id) {
    const clock = timers.get(id);
    if (!clock) return;
    clearTimeout(clock.handle);
    timers.delete(id);
  }

  // ---- The end, as a page can: every clock stops, every window goes, and
  // the page says so.
  function end(title, text) {
    if (ended) return;
    ended = true;
    for (const clock of timers.values()) clearTimeout(clock.handle);
    timers.clear();
    for (const record of windows.values()) {
      if (record.root.open) record.root.close();
      record.root.remove();
    }
    windows.clear();
    controls.clear();
    const notice = document.createElement("div");
    notice.className = "notice";
    notice.setAttribute("role", "status");
    const h = document.createElement("h1");
    h.textContent = title || "Bremora est terminé.";
    const p = document.createElement("p");
    p.textContent = text ||
      "Pour le relancer, rechargez cette page (touche F5) ou ouvrez de nouveau le fichier bremora.html.";
    notice.append(h, p);
    desk.appendChild(notice);
    document.title = "Bremora – terminé";
  }

  function fatal(report) {
    for (const clock of timers.values()) clearTimeout(clock.handle);
    timers.clear();
    end();
    const dialog = document.createElement("dialog");
    dialog.className = "report";
    dialog.setAttribute("role", "alertdialog");
    dialog.setAttribute("aria-label", "Bremora");
    const title = document.createElement("h2");
    title.textContent = "Bremora";
    const p = document.createElement("p");
    p.textContent = report;
    const form = document.createElement("form");
    form.method = "dialog";
    const ok = document.createElement("button");
    ok.textContent = "OK";
    form.appendChild(ok);
    dialog.append(title, p, form);
    document.body.appendChild(dialog);
    dialog.showModal();
    ok.focus();
  }

  // The browser's number format: its decimal and group separators.
  function numberFormat() {
    let decimal = ".";
    let group = ",";
    try {
      for (const part of new Intl.NumberFormat(navigator.language).formatToParts(12345.5)) {
        if (part.type === "decimal") decimal = part.value;
        if (part.type === "group") group = part.value;
      }
    } catch (e) { /* an unknown language keeps the English format */ }
    return decimal + "\n" + group;
  }

  return {
    fontsReady: fontsReady, fontsLoaded: fontsLoaded, numberFormat: numberFormat,
    openWindow: openWindow, showWindow: showWindow, closeWindow: closeWindow, focusFirst: focusFirst,
    addControl: addControl, setBox: setBox, setCaption: setCaption, setVisible: setVisible,
    setColours: setColours, setPicture: setPicture, setSpoken: setSpoken, announce: announce,
    prepareCaption: prepareCaption, preparePicture: preparePicture,
    startTimer: startTimer, stopTimer: stopTimer, end: end, fatal: fatal,
    hasEnded: function () { return ended; },
  };
})();

var Module = {
  // Browsers read a font given as data at once; should one take its time,
  // the program waits for it rather than measure with another font.
  preRun: [function () {
    if (BremoraPage.fontsLoaded()) return;
    addRunDependency("fonts");
    BremoraPage.fontsReady.then(function () { removeRunDependency("fonts"); },
                                function () { removeRunDependency("fonts"); });
  }],
  printErr: function (text) { console.error(text); },
  // Once the menu is on the screen, the program may prepare the other windows.
  postRun: [function () {
    if (!Module._bremora_prepare) return;
    requestAnimationFrame(function () {
      setTimeout(function () { if (!BremoraPage.hasEnded()) Module._bremora_prepare(); }, 0);
    });
  }],
  // The program could not start here: say so rather than show an empty page.
  onAbort: function () {
    BremoraPage.end("Bremora n'a pas pu démarrer dans ce navigateur.",
                    "Ouvrez le fichier bremora.html avec une version récente de Firefox, Chrome, Chromium ou Edge.");
  },
};
