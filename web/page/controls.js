// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The controls' elements: made for each kind, placed at the pixel boxes the
// program gives, shown, hidden and coloured. Their captions, pictures and tap
// areas are drawn by the modules given.
"use strict";

function BremoraControls(page, boxes, captions, pictures, tapAreas) {
  function addControl(id, formId, parentId, kind, name, index, z, tab, font) {
    const record = page.windows.get(formId);
    const parent = parentId ? page.controls.get(parentId).el : record.client;
    let el;
    const c = { id: id, formId: formId, kind: kind, font: font, caption: "", lines: [], lineHeight: 0,
                box: { x: 0, y: 0, w: 0, h: 0 }, file: "" };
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
    // Round a small button, the area a tap may land in.
    if (kind === Kind.Button) tapAreas.addButton(c, record.client);
    parent.appendChild(el);
  }

  function setBox(id, x, y, w, h) {
    const c = page.controls.get(id);
    if (!c) return;
    c.box = { x: x, y: y, w: w, h: h };
    placeAndDraw(c);
    if (c.kind === Kind.Button || c.kind === Kind.Frame) tapAreas.placeTapAreas(c.formId);
  }

  // A button's or a label's caption, in lines the program placed: their
  // texts, the left and top edge of each in turn, and their height.
  function setLines(id, texts, places, lineHeight) {
    const c = page.controls.get(id);
    if (!c) return;
    // A button moved, or drawn again at the scale it had, keeps its drawing.
    const key = lineHeight + "|" + places + "|" + texts.join("\n");
    if (c.drawn === key) return;
    c.drawn = key;
    c.lines = texts.map(function (text, i) { return { text: text, x: places[2 * i], y: places[2 * i + 1] }; });
    c.lineHeight = lineHeight;
    captions.drawLines(c);
  }

  function setFont(id, font) {
    const c = page.controls.get(id);
    if (!c) return;
    c.font = font;
    c.el.style.font = font;
    c.drawn = null;
  }

  function placeAndDraw(c) {
    const box = c.box;
    boxes.setBoxStyle(c.el, box.x, box.y, box.w, box.h);
    if (c.kind !== Kind.Frame) return;
    // Moving a frame, or placing its caption where it was, leaves its drawing as it is.
    const key = box.w + "|" + box.h + "|" + c.caption + "|" + JSON.stringify(c.captionPlace);
    if (c.drawn === key) return;
    c.drawn = key;
    captions.drawFrameCaption(c, box.w, box.h);
  }

  // Boxes and frames drawn again at a new scale; the program sends the
  // other captions' lines after.
  function redrawAll() {
    for (const c of page.controls.values()) {
      c.drawn = null;
      placeAndDraw(c);
      if (c.kind === Kind.Image) pictures.showPicture(c);
    }
  }

  // A frame's caption and its gap in the border, where the program put them.
  function setFrameCaption(id, caption, borderTop, gapLeft, room, textWidth) {
    const c = page.controls.get(id);
    if (!c) return;
    c.caption = caption;
    c.captionPlace = { borderTop: borderTop, gapLeft: gapLeft, room: room, textWidth: textWidth };
    placeAndDraw(c);
  }

  function setVisible(id, visible) {
    const c = page.controls.get(id);
    if (!c) return;
    const next = visible ? null : page.windowsModule.leaveHidden(c);
    c.el.hidden = !visible;
    if (c.kind === Kind.Button || c.kind === Kind.Frame) tapAreas.placeTapAreas(c.formId);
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

  return {
    addControl: addControl, setBox: setBox, setLines: setLines, setFont: setFont, setFrameCaption: setFrameCaption,
    setVisible: setVisible, setColours: setColours, redrawAll: redrawAll,
    prepareScale: pictures.prepareScale, placeTapAreas: tapAreas.placeTapAreas,
  };
}
