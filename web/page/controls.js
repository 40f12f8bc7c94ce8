// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The controls' elements: placed at the pixel boxes the program gives, their
// captions drawn in lines, their pictures at the drawing that suits the
// scale, and what a screen reader says of them.
"use strict";

function BremoraControls(page, text, measure, drawings, reach) {
  // The least size a finger or a pen needs to tap, in CSS pixels.
  const TAP = 24;

  const ALIGN_NAMES = {};
  ALIGN_NAMES[Align.Left] = "left";
  ALIGN_NAMES[Align.Right] = "right";
  ALIGN_NAMES[Align.Centre] = "centre";

  function addControl(id, formId, parentId, kind, name, index, z, tab, font, align) {
    const record = page.windows.get(formId);
    const parent = parentId ? page.controls.get(parentId).el : record.client;
    let el;
    const c = { id: id, formId: formId, kind: kind, font: font, align: ALIGN_NAMES[align], lefts: null,
                caption: "", box: { x: 0, y: 0, w: 0, h: 0 }, file: "" };
    switch (kind) {
      case Kind.Button:
        el = document.createElement("button");
        el.type = "button";
        el.className = "ctl";
        c.holder = document.createElement("span");
        c.holder.className = "lines";
        c.holder.setAttribute("aria-hidden", "true");
        el.appendChild(c.holder);
        // The browser's tab order starts at 1; 0 would put it after every other.
        el.tabIndex = tab >= 0 ? tab + 1 : 0;
        el.addEventListener("click", function () { if (!page.ended) page.program.click(id); });
        // Enter clicks the focused button like Space, once.
        el.addEventListener("keydown", function (event) {
          if (event.key === "Enter") { event.preventDefault(); if (!event.repeat) el.click(); }
        });
        break;
      case Kind.Image:
        el = document.createElement("img");
        el.className = "ctl image";
        el.alt = "";
        el.draggable = false;
        break;
      case Kind.Frame:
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
        el.className = "ctl " + (kind === Kind.Label ? "label" : "shape");
        c.holder = el;
        if (kind === Kind.Label) {
          c.holder = document.createElement("span");
          c.holder.setAttribute("aria-hidden", "true");
          // What a screen reader says, apart from the drawn lines.
          c.spokenText = document.createElement("span");
          c.spokenText.className = "unseen";
          el.append(c.holder, c.spokenText);
        }
        break;
    }
    el.style.font = font;
    el.style.zIndex = z;
    el.dataset.control = name;
    if (index >= 0) el.dataset.index = index;
    c.el = el;
    c.parentId = parentId;
    page.controls.set(id, c);
    if (kind === Kind.Button) {
      // Round a small button, the area a tap may land in: over the window's
      // frames, clear of the button itself, clicking it as the button would.
      c.tap = document.createElement("span");
      c.tap.className = "tap";
      c.tap.setAttribute("aria-hidden", "true");
      c.tap.hidden = true;
      c.tap.button = el;
      c.tap.addEventListener("click", function () {
        if (c.el.hidden || page.ended) return;
        c.el.focus();
        c.el.click();
      });
      record.client.appendChild(c.tap);
    }
    parent.appendChild(el);
  }

  // A control's box in its window, and whether it shows there.
  function placeInWindow(c) {
    let x = c.box.x;
    let y = c.box.y;
    let seen = !c.el.hidden;
    for (let p = page.controls.get(c.parentId); p; p = page.controls.get(p.parentId)) {
      x += p.box.x;
      y += p.box.y;
      seen = seen && !p.el.hidden;
    }
    return { box: { x: x, y: y, w: c.box.w, h: c.box.h }, seen: seen };
  }

  // The tap areas of a window's buttons, after one moved, showed or hid.
  function placeTapAreas(formId) {
    const record = page.windows.get(formId);
    const buttons = [];
    for (const c of page.controls.values())
      if (c.kind === Kind.Button && c.formId === formId) buttons.push(c);
    const placed = buttons.map(placeInWindow);
    const shown = placed.filter(function (p) { return p.seen; }).map(function (p) { return p.box; });
    const width = parseFloat(record.client.style.width);
    const height = parseFloat(record.client.style.height);
    const areas = reach.tapAreas(shown, TAP, width, height);
    buttons.forEach(function (c, i) {
      const area = placed[i].seen ? areas[shown.indexOf(placed[i].box)] : null;
      c.tap.hidden = !area;
      if (!area) return;
      const box = reach.around(area);
      setBoxStyle(c.tap, box.x, box.y, box.w, box.h);
      c.tap.style.clipPath = reach.outline(area, placed[i].box, box);
    });
  }

  function setBox(id, x, y, w, h) {
    const c = page.controls.get(id);
    if (!c) return;
    c.box = { x: x, y: y, w: w, h: h };
    placeAndDraw(c);
    if (c.kind === Kind.Button || c.kind === Kind.Frame) placeTapAreas(c.formId);
  }

  // A label's box and caption, with the left edge of each word when its
  // words have places (else null): all as the program worked them out.
  function setLabel(id, x, y, w, h, caption, lefts) {
    const c = page.controls.get(id);
    if (!c) return;
    c.box = { x: x, y: y, w: w, h: h };
    c.caption = caption;
    c.lefts = lefts;
    placeAndDraw(c);
  }

  function setFont(id, font) {
    const c = page.controls.get(id);
    if (!c) return;
    c.font = font;
    c.el.style.font = font;
    c.drawn = null;
  }

  function setBoxStyle(el, x, y, w, h) {
    el.style.left = x + "px";
    el.style.top = y + "px";
    el.style.width = Math.max(0, w) + "px";
    el.style.height = Math.max(0, h) + "px";
  }

  function placeAndDraw(c) {
    const box = c.box;
    setBoxStyle(c.el, box.x, box.y, box.w, box.h);
    // Moving a control leaves its drawing as it is.
    const d = c.drawn;
    const lefts = String(c.lefts);
    if (d && d.w === box.w && d.h === box.h && d.caption === c.caption && d.lefts === lefts) return;
    c.drawn = { w: box.w, h: box.h, caption: c.caption, lefts: lefts };
    drawCaption(c, box.w, box.h);
  }

  function drawPlaced(holder, placed, lineHeight) {
    holder.textContent = "";
    for (const line of placed) {
      const span = document.createElement("span");
      span.className = "line";
      span.textContent = line.text;
      span.style.left = line.x + "px";
      span.style.top = line.y + "px";
      span.style.lineHeight = lineHeight + "px";
      holder.appendChild(span);
    }
  }

  function drawCaption(c, w, h) {
    const m = measure.metrics(c.font);
    // Lines are whole pixels at the scale, as the program draws them.
    const line = page.line;
    switch (c.kind) {
      case Kind.Button: {
        const box = text.buttonTextBox(w, h, line);
        drawPlaced(c.holder, text.placeLines(c.font, c.caption, box, "centre", m.height, true), m.height);
        break;
      }
      case Kind.Label:
        if (c.lefts) {
          const words = c.caption.split(" ").filter(function (word) { return word !== ""; });
          const placed = c.lefts.map(function (x, i) { return { text: words[i], x: x, y: 0 }; });
          drawPlaced(c.holder, placed, m.height);
        } else
          drawPlaced(c.holder, text.placeLines(c.font, c.caption, { x: 0, y: 0, w: w, h: h }, c.align,
                                               m.height, false), m.height);
        break;
      case Kind.Frame: {
        // The border runs through the middle of the caption's line.
        const top = c.caption === "" ? 0 : Math.trunc(m.height / 2);
        setBoxStyle(c.dark, 0, top, w - line, h - top - line);
        setBoxStyle(c.light, line, top + line, w - line, h - top - line);
        c.title.textContent = c.caption;
        c.title.hidden = c.caption === "";
        // The caption's gap in the border, by the program's drawing rule.
        const room = Math.round(Drawing.FrameCaptionRoom * page.scale);
        c.title.style.left = Math.round(Drawing.FrameCaptionLeft * page.scale) - room + "px";
        c.title.style.top = "0px";
        c.title.style.padding = "0 " + room + "px";
        c.title.style.lineHeight = m.height + "px";
        c.title.style.width = Math.ceil(measure.width(c.font, c.caption)) + "px";
        c.title.style.background = "inherit";
        break;
      }
      default:
        break;
    }
  }

  // Lines and boxes drawn again at a new scale.
  function redrawAll() {
    for (const c of page.controls.values()) {
      c.drawn = null;
      placeAndDraw(c);
      if (c.kind === Kind.Image) showPicture(c);
    }
  }

  function setCaption(id, caption) {
    const c = page.controls.get(id);
    if (!c) return;
    c.caption = caption;
    placeAndDraw(c);
  }

  function setVisible(id, visible) {
    const c = page.controls.get(id);
    if (!c) return;
    const next = visible ? null : page.windowsModule.leaveHidden(c);
    c.el.hidden = !visible;
    if (c.kind === Kind.Button || c.kind === Kind.Frame) placeTapAreas(c.formId);
    if (next) next.focus();
  }

  function setColours(id, back, fore, mid, border, mark) {
    const c = page.controls.get(id);
    if (!c) return;
    c.el.style.background = back;
    c.el.style.color = fore;
    if (mid) c.el.style.setProperty("--mid", mid);
    if (mark) c.el.style.setProperty("--mark", mark);
    if (border) c.el.style.borderColor = border;
    c.el.classList.toggle("outlined", !!border);
    if (c.kind === Kind.Frame) c.title.style.color = fore;
  }

  function setPicture(id, file) {
    const c = page.controls.get(id);
    if (!c) return;
    c.file = file;
    showPicture(c);
  }

  // The drawing for the screen pixels one picture pixel covers (the scale
  // times the screen's own density), among those the page carries, declared
  // at the density that makes it show at the picture's size times the scale.
  // Between those densities a drawing with lines that must stay even (the
  // grid, the markers) is redrawn to the exact screen size with whole lines.
  function drawingFor(file, ratio) {
    const dense = BremoraAssets.dense[file];
    const density = dense && ratio > 1 + 1e-6 ? 2 : 1;
    const source = density === 2 ? dense : BremoraAssets.pictures[file];
    return { source: source, density: density, exact: !dense || Math.abs(ratio - density) < 1e-6 };
  }

  // The screen pixels one picture pixel covers at a scale.
  function ratioAt(scale) {
    return scale * (window.devicePixelRatio || 1);
  }

  // The drawings a scale needs, made ahead of the window that shows them.
  function prepareScale(scale) {
    drawings.prepare(ratioAt(scale), drawingFor);
  }

  function showPicture(c) {
    const el = c.el;
    const file = c.file;
    const dense = file && BremoraAssets.dense[file];
    const screenDensity = window.devicePixelRatio || 1;
    const ratio = ratioAt(page.scale);
    const drawing = file ? drawingFor(file, ratio) : null;
    const density = drawing ? drawing.density : 1;
    const source = drawing ? drawing.source : "";
    if (source) {
      el.src = source;
      el.srcset = source + " " + density / page.scale + "x";
    } else {
      el.removeAttribute("srcset");
      el.removeAttribute("src");
    }
    // A denser drawing is reduced smoothly; a picture drawn once keeps its pixels.
    el.classList.toggle("dense", !!dense);
    el.style.visibility = file ? "" : "hidden";
    const exact = !drawing || drawing.exact;
    el.dataset.exact = exact ? "yes" : "no";
    if (!exact) drawExactly(c, source, density, ratio, screenDensity);
  }

  // Until it is made, the nearest drawing stands in, at the right size.
  function drawExactly(c, source, density, ratio, screenDensity) {
    const file = c.file;
    drawings.want(file, source, density, ratio, true, function (url) {
      // Only if the control still shows this picture at this size.
      if (c.file !== file || ratioAt(page.scale) !== ratio) return;
      c.el.src = url;
      c.el.srcset = url + " " + screenDensity + "x";
      c.el.dataset.exact = "yes";
    });
  }

  function setSpoken(id, role, name, description) {
    const c = page.controls.get(id);
    if (!c) return;
    const el = c.el;
    if (role === Role.Hidden) {
      el.setAttribute("aria-hidden", "true");
      if (c.spokenText) c.spokenText.textContent = "";
      return;
    }
    el.removeAttribute("aria-hidden");
    if (description) el.setAttribute("aria-description", description);
    else el.removeAttribute("aria-description");
    switch (c.kind) {
      case Kind.Button:
        el.setAttribute("aria-label", name);
        break;
      case Kind.Image:
        el.alt = name;
        if (role === Role.Chart) el.setAttribute("aria-roledescription", "graphique");
        break;
      case Kind.Frame:
        el.setAttribute("role", "group");
        el.setAttribute("aria-label", name);
        break;
      case Kind.Label:
        c.spokenText.textContent = name;
        break;
      default:
        if (name) {
          el.setAttribute("role", role === Role.Chart ? "img" : "note");
          el.setAttribute("aria-label", name);
        }
        break;
    }
  }

  return {
    addControl: addControl, setBox: setBox, setLabel: setLabel, setFont: setFont, setCaption: setCaption,
    setVisible: setVisible,
    setColours: setColours, setPicture: setPicture, setSpoken: setSpoken, redrawAll: redrawAll,
    prepareScale: prepareScale, placeTapAreas: placeTapAreas,
  };
}
