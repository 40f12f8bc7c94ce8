// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The end, as a page can: every clock stops, every window goes, and the page
// says so; after a fatal error, the program's report first.
"use strict";

function BremoraEndings(page) {
  function end(title, text) {
    if (page.ended) return;
    page.ended = true;
    page.clocks.stopAll();
    page.windowsModule.removeAll();
    // The live region may have gone with the window it was in.
    if (page.spokenRegion && page.spokenRegion.parentElement !== document.body)
      document.body.appendChild(page.spokenRegion);
    page.controls.clear();
    if (page.strip) page.strip.remove();
    const notice = document.createElement("div");
    notice.className = "notice";
    notice.setAttribute("role", "status");
    const h = document.createElement("h1");
    h.textContent = title || "Bremora est terminé.";
    const p = document.createElement("p");
    p.textContent = text ||
      "Pour le relancer, rechargez cette page (touche F5) ou ouvrez de nouveau le fichier bremora.html.";
    notice.append(h, p);
    page.desk.appendChild(notice);
    document.title = "Bremora – terminé";
  }

  function fatal(report) {
    page.clocks.stopAll();
    end();
    const box = document.createElement(page.windowsModule.nativeModal ? "dialog" : "div");
    box.className = "report";
    box.setAttribute("role", "alertdialog");
    box.setAttribute("aria-label", "Bremora");
    const title = document.createElement("h2");
    title.textContent = "Bremora";
    const p = document.createElement("p");
    p.id = "report-text";
    p.textContent = report;
    // Read with the alert, as its description.
    box.setAttribute("aria-describedby", p.id);
    const form = document.createElement("form");
    form.method = "dialog";
    const ok = document.createElement("button");
    ok.textContent = "OK";
    form.appendChild(ok);
    box.append(title, p, form);
    page.windowsModule.showModalBox(box);
    ok.focus();
  }

  return { end: end, fatal: fatal };
}
