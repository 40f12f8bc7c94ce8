// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The windows: the main one as a panel in the middle of the page, each other
// one as a modal window with a title bar and a close box. Where the browser
// has no modal <dialog> (older iPads), a plain element over a backdrop that
// takes every pointer does the same, and the keyboard is kept inside it.
"use strict";

function BremoraWindows(page) {
  const nativeModal = typeof HTMLDialogElement === "function" &&
    typeof HTMLDialogElement.prototype.showModal === "function";

  function isOpen(record) {
    return record.main ? record.root.isConnected : record.open;
  }

  // The window that takes input: the last document opened, else the main one.
  function active() {
    let found = null;
    for (const record of page.windows.values())
      if (record.main ? found === null : record.open) found = record;
    return found;
  }

  function openWindow(formId, name, title, main, w, h, background, icon) {
    const client = document.createElement("div");
    client.className = "client" + (main ? " main" : "");
    client.dataset.form = name;
    client.style.width = w + "px";
    client.style.height = h + "px";
    client.style.background = background;
    const record = { formId: formId, client: client, main: main, root: client, opener: null, open: false };
    if (main) {
      client.setAttribute("role", "region");
      client.setAttribute("aria-label", title);
    } else {
      const frame = document.createElement(nativeModal ? "dialog" : "div");
      frame.className = "window" + (nativeModal ? "" : " fallback");
      if (!nativeModal) {
        frame.setAttribute("role", "dialog");
        frame.setAttribute("aria-modal", "true");
        frame.tabIndex = -1;
        record.backdrop = document.createElement("div");
        record.backdrop.className = "backdrop";
      }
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
      close.addEventListener("click", function () { requestClose(record); });
      bar.append(img, caption, close);
      frame.append(bar, client);
      frame.setAttribute("aria-labelledby", caption.id);
      if (nativeModal) {
        // Esc: the window is unloaded at once, before any later key can
        // reopen it, rather than when the browser's close event comes a task later.
        frame.addEventListener("cancel", function (event) {
          event.preventDefault();
          requestClose(record);
        });
        // A close the page did not ask for: only if it is about this very window.
        frame.addEventListener("close", function () {
          if (record.open && !frame.open) requestClose(record);
        });
      }
      record.root = frame;
    }
    page.windows.set(formId, record);
  }

  // The program is told, and unloads the window, which calls closeWindow.
  function requestClose(record) {
    if (page.ended || page.windows.get(record.formId) !== record) return;
    page.program.closed(record.formId);
  }

  function setWindowSize(formId, w, h) {
    const record = page.windows.get(formId);
    if (!record) return;
    record.client.style.width = w + "px";
    record.client.style.height = h + "px";
    // The tap areas stay inside the window.
    page.controlsModule.placeTapAreas(formId);
  }

  function showWindow(formId, modal) {
    const record = page.windows.get(formId);
    if (!record || page.ended) return;
    if (record.main) {
      page.desk.appendChild(record.root);
      return;
    }
    if (record.open) return;
    record.opener = document.activeElement;
    record.open = true;
    if (!nativeModal) {
      document.body.append(record.backdrop, record.root);
      page.desk.setAttribute("aria-hidden", "true");
      page.desk.inert = true;
    } else {
      page.desk.appendChild(record.root);
      record.modal = modal;
      if (modal) record.root.showModal();
      else record.root.show();
    }
    page.onWindowsChanged();
  }

  // Takes a window off the page: its element, its backdrop, the modal state.
  function unload(record) {
    record.open = false;
    if (record.root.open) record.root.close();
    record.root.remove();
    if (record.backdrop) record.backdrop.remove();
  }

  function closeWindow(formId) {
    const record = page.windows.get(formId);
    if (!record) return;
    page.windows.delete(formId);
    for (const [id, c] of page.controls) {
      if (c.formId !== formId) continue;
      page.clocks.stop(id);
      page.controls.delete(id);
    }
    unload(record);
    if (!nativeModal && !Array.from(page.windows.values()).some(function (r) { return r.open; })) {
      page.desk.removeAttribute("aria-hidden");
      page.desk.inert = false;
    }
    page.onWindowsChanged();
    // The keyboard goes back to the button that opened the window.
    if (record.opener && record.opener.isConnected) record.opener.focus();
  }

  function isSeen(el, client) {
    for (let e = el; e && e !== client; e = e.parentElement) if (e.hidden) return false;
    return true;
  }

  // What of a window the keyboard reaches: its buttons in their tab order,
  // then the charts read a day at a time.
  function tabStops(formId) {
    const record = page.windows.get(formId);
    if (!record) return [];
    const stops = [];
    const charts = [];
    for (const c of page.controls.values()) {
      if (c.formId !== formId || !isSeen(c.el, record.client)) continue;
      if (c.kind === Kind.Button) stops.push(c.el);
      else if (c.readingStop) charts.push(c.el);
    }
    stops.sort(function (a, b) { return a.tabIndex - b.tabIndex; });
    return stops.concat(charts);
  }

  // The program names the button that takes the keyboard when a window opens.
  function focusFirst(formId, id) {
    const c = page.controls.get(id);
    if (c && c.formId === formId) c.el.focus();
  }

  // A control about to be hidden hands the keyboard to the next stop of its
  // window in the tab order, as on the desktop, instead of to the page.
  function leaveHidden(c) {
    const focused = document.activeElement;
    if (!focused || !c.el.contains(focused)) return null;
    const stops = tabStops(c.formId);
    const from = stops.indexOf(focused);
    for (let k = 1; k <= stops.length; k++) {
      const next = stops[(from + k + stops.length) % stops.length];
      if (!c.el.contains(next)) return next;
    }
    const record = page.windows.get(c.formId);
    return record ? record.root : null;
  }

  // The keyboard's round: the stops of the window that takes input in their
  // tab order, then the strip's, then back, as in a desktop window, instead
  // of leaving for the browser's own bar. The window's round starts at its
  // first stop lying on the window itself, so that the strip never comes
  // between the buttons of a panel (the serum bank's take their turns before
  // and after the window's own).
  function tabRing(record) {
    const stops = tabStops(record.formId);
    const start = Math.max(0, stops.findIndex(function (el) { return el.parentElement === record.client; }));
    return stops.slice(start).concat(stops.slice(0, start), page.stripStops());
  }

  function onTab(event) {
    const record = active();
    if (!record) return;
    const ring = tabRing(record);
    const count = ring.length;
    if (count === 0) return;
    event.preventDefault();
    const here = ring.indexOf(document.activeElement);
    const step = event.shiftKey ? -1 : 1;
    const from = here !== -1 ? here : step > 0 ? -1 : count;
    ring[(from + step + count) % count].focus();
  }

  // F6 goes between the window and the strip, as between a desktop
  // program's panes: back in the window, to the button last left.
  let lastInWindow = null;
  document.addEventListener("focusin", function (event) {
    const record = active();
    if (record && record.client.contains(event.target)) lastInWindow = event.target;
  });
  function onSwitchPart(event) {
    const record = active();
    if (!record) return;
    event.preventDefault();
    const strip = page.stripStops();
    const inStrip = strip.indexOf(document.activeElement) !== -1;
    if (!inStrip && strip.length) {
      strip[0].focus();
      return;
    }
    const stops = tabStops(record.formId);
    const back = stops.indexOf(lastInWindow) !== -1 ? lastInWindow : stops[0];
    if (back) back.focus();
  }

  // Without a native modal window, Esc closes the one on top, and the focus
  // cannot wander behind it.
  function onEscape(event) {
    const record = active();
    if (nativeModal || !record || record.main) return;
    event.preventDefault();
    requestClose(record);
  }
  if (!nativeModal) {
    document.addEventListener("focusin", function (event) {
      const record = active();
      if (!record || record.main || record.root.contains(event.target)) return;
      if (page.strip && page.strip.contains(event.target)) return;
      const stops = tabStops(record.formId);
      (stops[0] || record.root).focus();
    });
  }

  // Full screen puts its element over everything, modal windows included,
  // in some engines (WebKit), and some time after it says so: for a moment
  // after each change the window on top is shown again whenever it is found
  // covered, the keyboard where it was.
  function keepOnTop() {
    let frames = 90;
    const look = function () {
      const record = active();
      if (page.ended || !nativeModal || !record || record.main) return;
      const root = record.root;
      const box = root.getBoundingClientRect();
      const found = document.elementFromPoint(box.left + box.width / 2, box.top + box.height / 2);
      if (found && !root.contains(found)) {
        const focused = document.activeElement;
        root.close();
        if (record.modal) root.showModal();
        else root.show();
        if (focused && focused.isConnected) focused.focus();
      }
      if (--frames > 0) requestAnimationFrame(look);
    };
    look();
  }

  // A modal window leaves everything outside it out of what a screen reader
  // hears, a live region too: the region goes into the window on top while
  // one is open. It goes there empty, so that moving it says nothing again.
  function top() {
    const record = active();
    return record && !record.main && nativeModal ? record.root : document.body;
  }
  function followSpoken() {
    const region = page.spokenRegion;
    const home = top();
    if (!region || region.parentElement === home) return;
    region.textContent = "";
    home.appendChild(region);
  }

  // A run in a document would be lost: leaving the page asks first.
  window.addEventListener("beforeunload", function (event) {
    const record = active();
    if (page.ended || !record || record.main) return;
    event.preventDefault();
    event.returnValue = "";
  });

  function removeAll() {
    for (const record of page.windows.values()) unload(record);
    page.windows.clear();
    page.desk.removeAttribute("aria-hidden");
    page.desk.inert = false;
  }

  // Shows an element as a modal box over the page: a native modal <dialog>
  // where there is one, else an element over a backdrop that keeps the
  // keyboard as the native one does (Tab stays in it, Esc closes it as its
  // form's button does).
  function showModalBox(box) {
    if (nativeModal) {
      document.body.appendChild(box);
      box.showModal();
      return;
    }
    const backdrop = document.createElement("div");
    backdrop.className = "backdrop";
    box.classList.add("fallback");
    box.setAttribute("aria-modal", "true");
    box.tabIndex = -1;
    page.desk.setAttribute("aria-hidden", "true");
    page.desk.inert = true;
    document.body.append(backdrop, box);
    // Its one button, OK, keeps the keyboard.
    function onKey(event) {
      if (event.key !== "Escape" && !isTab(event)) return;
      event.preventDefault();
      if (event.key === "Escape") shut();
      else box.querySelector("button").focus();
    }
    function onFocus(event) {
      if (!box.contains(event.target)) box.querySelector("button").focus();
    }
    function shut() {
      document.removeEventListener("keydown", onKey, true);
      document.removeEventListener("focusin", onFocus);
      box.remove();
      backdrop.remove();
    }
    document.addEventListener("keydown", onKey, true);
    document.addEventListener("focusin", onFocus);
    box.addEventListener("submit", function (event) {
      event.preventDefault();
      shut();
    });
  }

  return {
    nativeModal: nativeModal, openWindow: openWindow, showWindow: showWindow, closeWindow: closeWindow,
    setWindowSize: setWindowSize, focusFirst: focusFirst, leaveHidden: leaveHidden, onTab: onTab,
    onSwitchPart: onSwitchPart, onEscape: onEscape, keepOnTop: keepOnTop, followSpoken: followSpoken, top: top,
    active: active, isOpen: isOpen, removeAll: removeAll, showModalBox: showModalBox, isSeen: isSeen,
  };
}
